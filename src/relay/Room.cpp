/*
 * Runs one room's state machine: waiting until two ready seats start a match, playing, then ended
 * until both are ready again. handle() checks each message, and inputs go into log_ before they
 * are forwarded, so a device that rejoins can be sent the match so far. A match ends through
 * finish(), reached by a witness result, a disagreement or giveUp(). Deadlines are only noticed in
 * tick(), which the caller must run regularly; it must also collect takeWitnessJob() and answer
 * with witnessed(). Seat indexes are used unchecked and must be 0 or 1.
 */
#include "relay/Room.hpp"

#include "relay/OsRandom.hpp"

#include <algorithm>
#include <cmath>

namespace zarvo::relay {
namespace {

using nlohmann::json;

constexpr double frameMs = 1000.0 / 60.0;
// Used for a seat that sent no measurement: 200 ms alone is 12 frames, which with the 3 added
// reaches the cap of 15.
constexpr double missingRoundTripMs = 200.0;
constexpr double longestRoundTripMs = 2000.0;
// A device more than this many hash checks ahead of the other is not playing in lockstep.
constexpr std::size_t maxPendingHashes = 8;
const char* const leftLine = "Your opponent left";
const char* const disagreeLine = "The two devices disagree — match stopped";

// An integer field, when it is one and fits an int.
std::optional<int> intField(const json& message, const char* name) {
    const auto it = message.find(name);
    if (it == message.end() || !it->is_number_integer()) {
        return std::nullopt;
    }
    const auto value = it->get<std::int64_t>();
    // A billion either way keeps the difference of two such values, at most 2,000,000,000, inside
    // an int, as the jump check in onInput() needs.
    if (value < -1'000'000'000 || value > 1'000'000'000) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

bool isHashText(const json& value) {
    if (!value.is_string()) {
        return false;
    }
    const auto& text = value.get_ref<const std::string&>();
    return text.size() == 16 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
           });
}

std::string lowerCase(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'F') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

} // namespace

int inputDelayFrames(double roundTripMs0, double roundTripMs1) {
    // A tap's way between the devices is half the sum; as long again lets TCP resend a lost
    // packet in time, and three frames cover the session's packing.
    const double oneWayMs = (roundTripMs0 + roundTripMs1) / 2.0;
    // Round trips of 50 and 40 ms give 45 ms one way; 90 / 16.67 = 5.4 rounds up to 6, which makes
    // 9 frames. The lower bound of 3 also keeps a chosen delay apart from 0, which the room reads
    // as not chosen yet.
    const int frames = static_cast<int>(std::ceil(2.0 * oneWayMs / frameMs)) + 3;
    return std::clamp(frames, 3, 15);
}

Room::Room(std::string code, RoomLimits limits, Clock::time_point now)
    : code_(std::move(code)), limits_(limits), lastActivity_(now), halfEmptySince_(now) {}

std::optional<int> Room::seat(std::weak_ptr<SeatLink> link, Clock::time_point now,
                              std::string name) {
    const int s = !seats_[0].taken() ? 0 : !seats_[1].taken() ? 1 : -1;
    if (s < 0) {
        return std::nullopt;
    }
    Seat& seat = seats_[s];
    seat = Seat{};
    seat.token = newSeatToken();
    seat.name = std::move(name);
    seat.link = std::move(link);
    // Joining counts as asking to play, so the second seat starts the first match; a player left
    // over from an ended match must also have sent "again".
    seat.ready = true;
    lastActivity_ = now;
    halfEmptySince_ = full() ? std::nullopt : std::optional(now);
    send(s, json{{"t", "room"}, {"room", code_}, {"seat", s}, {"token", seat.token}}.dump());
    maybeStart(now);
    return s;
}

int Room::seatOf(std::string_view token) const {
    for (int s = 0; s < 2; ++s) {
        const std::string& own = seats_[s].token;
        // An empty seat has an empty token, so without taken() an empty `token` would match it.
        if (!seats_[s].taken() || own.size() != token.size()) {
            continue;
        }
        // Every character is looked at, so the time taken tells nothing of how much was right.
        unsigned char differ = 0;
        for (std::size_t i = 0; i < own.size(); ++i) {
            differ |= static_cast<unsigned char>(own[i] ^ token[i]);
        }
        if (differ == 0) {
            return s;
        }
    }
    return -1;
}

// Gives the seat to a new connection under its old token. The answer depends on the phase: the
// room message again while waiting, the log mid-match, and the log followed by outcome_ after the
// end. `s` must not be the -1 of seatOf().
bool Room::rejoin(int s, std::weak_ptr<SeatLink> link, Clock::time_point now) {
    Seat& seat = seats_[s];
    if (!seat.taken()) {
        return false;
    }
    // A connection still open for the seat is one the device has given up on.
    if (auto old = seat.link.lock()) {
        seat.link.reset();
        old->release();
    }
    seat.link = std::move(link);
    seat.lostAt.reset();
    seat.lastHeard = now;
    lastActivity_ = now;
    if (phase_ == Phase::waiting) {
        send(s, json{{"t", "room"}, {"room", code_}, {"seat", s}, {"token", seat.token}}.dump());
        return true;
    }
    send(s, logMessage());
    if (phase_ == Phase::ended) {
        send(s, outcome_);
    }
    return true;
}

Room::Verdict Room::handle(int s, const json& message, Clock::time_point now) {
    // Any message counts, even one refused below, so pings alone keep a seat from looking silent.
    lastActivity_ = now;
    seats_[s].lastHeard = now;
    const auto type = message.find("t");
    if (type == message.end() || !type->is_string()) {
        return Verdict::refused;
    }
    const auto& t = type->get_ref<const std::string&>();
    if (t == "in") {
        return onInput(s, message, now);
    }
    if (t == "ping") {
        const auto n = message.find("n");
        const auto ms = message.find("ms");
        if (n == message.end() || !n->is_number() || ms == message.end() || !ms->is_number()) {
            return Verdict::refused;
        }
        send(s, json{{"t", "pong"}, {"n", *n}, {"ms", *ms}}.dump());
        return Verdict::kept;
    }
    if (t == "rtt") {
        const auto ms = message.find("ms");
        if (ms == message.end() || !ms->is_number()) {
            return Verdict::refused;
        }
        // Only a seat's first measurement is used, and none once the delay is set: it is announced
        // once and stays fixed for the match.
        if (phase_ == Phase::playing && log_.delay == 0 && !seats_[s].roundTripMs) {
            seats_[s].roundTripMs = std::clamp(ms->get<double>(), 0.0, longestRoundTripMs);
            if (seats_[1 - s].roundTripMs) {
                chooseDelay();
            }
        }
        return Verdict::kept;
    }
    if (t == "hash") {
        return onHash(s, message);
    }
    if (t == "end") {
        return onEnd(s, message);
    }
    if (t == "leave") {
        giveUp(s, now);
        return Verdict::kept;
    }
    if (t == "again") {
        if (phase_ == Phase::ended) {
            seats_[s].ready = true;
            maybeStart(now);
        }
        return Verdict::kept;
    }
    return Verdict::refused;
}

// After an upto of 300, a message with upto 306 may carry taps at 301 to 306, two on one frame
// included, while an upto of 901 is too big a jump. An unchanged upto passes only without taps.
Room::Verdict Room::onInput(int s, const json& message, Clock::time_point now) {
    const auto upto = intField(message, "upto");
    const auto taps = message.find("taps");
    if (!upto || taps == message.end() || !taps->is_array() || taps->size() > maxTapsPerMessage) {
        return Verdict::refused;
    }
    // Inputs that cross a match's end on the wire change nothing.
    if (phase_ != Phase::playing) {
        return Verdict::kept;
    }
    const int previous = log_.upto[s];
    if (*upto < previous || *upto - previous > maxUptoJump ||
        (*upto == previous && !taps->empty())) {
        return Verdict::refused;
    }
    int lastFrame = previous + 1;
    for (const auto& tap : *taps) {
        if (!tap.is_array() || tap.size() != 2 || !tap[0].is_number_integer() ||
            !tap[1].is_number_integer()) {
            return Verdict::refused;
        }
        const auto frame = tap[0].get<std::int64_t>();
        const auto slot = tap[1].get<std::int64_t>();
        // Frames only grow, none before the countdown ends, none already covered by an upto.
        if (frame < firstPlayableFrame || frame < lastFrame || frame > *upto || slot < 0 ||
            slot > 5) {
            return Verdict::refused;
        }
        lastFrame = static_cast<int>(frame);
    }
    // A second pass, so a refused message leaves nothing of itself in the log.
    for (const auto& tap : *taps) {
        log_.taps.push_back({s, tap[0].get<int>(), tap[1].get<int>()});
    }
    log_.upto[s] = *upto;
    const auto at = std::chrono::duration_cast<std::chrono::milliseconds>(now - startedAt_).count();
    send(1 - s,
         json{{"t", "in"}, {"seat", s}, {"upto", *upto}, {"taps", *taps}, {"at", at}}.dump());
    return Verdict::kept;
}

Room::Verdict Room::onHash(int s, const json& message) {
    const auto frame = intField(message, "frame");
    const auto h = message.find("h");
    // lastHashFrame starts at -1, so frame 0 is the earliest accepted, then multiples of 60, each
    // later than the seat's last. pair[s] is therefore written once per frame.
    if (!frame || *frame <= seats_[s].lastHashFrame || *frame % 60 != 0 || h == message.end() ||
        !isHashText(*h)) {
        return Verdict::refused;
    }
    if (phase_ != Phase::playing) {
        return Verdict::kept;
    }
    seats_[s].lastHashFrame = *frame;
    auto& pair = hashes_[*frame];
    pair[s] = lowerCase(h->get<std::string>());
    // An empty string means the other seat's hash has not come; a checked hash has 16 digits and
    // cannot be mistaken for that.
    if (!pair[1 - s].empty()) {
        const bool same = pair[0] == pair[1];
        hashes_.erase(*frame);
        if (!same) {
            finish(json{{"t", "stop"}, {"line", disagreeLine}}.dump());
        }
        return Verdict::kept;
    }
    return hashes_.size() > maxPendingHashes ? Verdict::refused : Verdict::kept;
}

Room::Verdict Room::onEnd(int s, const json& message) {
    const auto frame = intField(message, "frame");
    const auto winner = intField(message, "winner");
    const auto h = message.find("h");
    if (!frame || !winner || *winner < -1 || *winner > 1 || h == message.end() || !h->is_string()) {
        return Verdict::refused;
    }
    // The claim itself is never believed: it only says that the log is worth replaying now.
    if (phase_ == Phase::playing && !seats_[s].claimedEnd) {
        seats_[s].claimedEnd = true;
        witnessQueued_ = true;
    }
    return Verdict::kept;
}

// Hands out a copy of the log, so the match can go on while it is replayed. One job runs at a
// time: a claim made meanwhile stays queued until witnessed() clears witnessRunning_.
std::optional<Room::WitnessJob> Room::takeWitnessJob() {
    if (!witnessQueued_ || witnessRunning_ || phase_ != Phase::playing) {
        return std::nullopt;
    }
    witnessQueued_ = false;
    witnessRunning_ = true;
    return WitnessJob{match_, log_};
}

void Room::witnessed(int match, const std::optional<WitnessedResult>& result) {
    // An answer for an earlier match must not clear witnessRunning_, which may now belong to the
    // current match's job.
    if (match != match_) {
        return;
    }
    witnessRunning_ = false;
    if (phase_ != Phase::playing) {
        return;
    }
    if (result) {
        finish(json{{"t", "result"},
                    {"winner", result->winner},
                    {"h", result->hash},
                    {"frames", result->frames}}
                   .dump());
    } else if (!witnessQueued_ && seats_[0].claimedEnd && seats_[1].claimedEnd) {
        // Both seats claimed an end, and no newer log is queued that could still show one. With a
        // single claim the match plays on.
        finish(json{{"t", "stop"}, {"line", disagreeLine}}.dump());
    }
}

void Room::lost(int s, const SeatLink* link, Clock::time_point now) {
    // A connection the seat has already replaced says nothing about the seat.
    if (seats_[s].link.lock().get() != link) {
        return;
    }
    seats_[s].link.reset();
    if (seats_[s].taken()) {
        seats_[s].lostAt = now;
    }
}

bool Room::tick(Clock::time_point now) {
    if (expired_) {
        return true;
    }
    // With the default 2.5 s the delay goes out around frame 150, before the first tap is allowed
    // at 180.
    if (phase_ == Phase::playing && log_.delay == 0 && now - startedAt_ >= limits_.delayDeadline) {
        chooseDelay();
    }
    for (int s = 0; s < 2; ++s) {
        // giveUp() empties the seat and lostAt with it, so this fires once per loss. Mid-match,
        // the first seat given up makes the other the winner.
        if (seats_[s].lostAt && now - *seats_[s].lostAt >= limits_.rejoinGrace) {
            giveUp(s, now);
        }
    }
    // A connection can die without closing (a phone in a tunnel): mid-match a device talks
    // several times a second, so a seat silent for the grace is gone. When both are silent, the
    // one that stopped first is; the other only waited for it.
    if (phase_ == Phase::playing) {
        // With seats last heard at 10 s and 12 s and the default grace of 15 s, the first is given
        // up at 25 s and the second wins.
        const int quieter = seats_[0].lastHeard <= seats_[1].lastHeard ? 0 : 1;
        if (seats_[quieter].taken() && now - seats_[quieter].lastHeard >= limits_.rejoinGrace) {
            giveUp(quieter, now);
        }
    }
    const auto idle = now - lastActivity_;
    const bool idleTooLong =
        idle >= (phase_ == Phase::playing ? limits_.idleMatch : limits_.idleBetween);
    const bool emptyTooLong = halfEmptySince_ && now - *halfEmptySince_ >= limits_.halfEmpty;
    // A room without seats goes on its first tick, so its creator must be seated before that.
    const bool nobody = !seats_[0].taken() && !seats_[1].taken();
    if (idleTooLong || emptyTooLong || nobody) {
        expire();
    }
    return expired_;
}

void Room::send(int s, const std::string& text) {
    // For a seat without a live connection the text is dropped; rejoin() later makes up for it
    // with the log.
    if (auto link = seats_[s].link.lock()) {
        link->send(text);
    }
}

void Room::sendBoth(const std::string& text) {
    send(0, text);
    send(1, text);
}

void Room::maybeStart(Clock::time_point now) {
    if (phase_ == Phase::playing || !full() || !seats_[0].ready || !seats_[1].ready) {
        return;
    }
    phase_ = Phase::playing;
    ++match_;
    startedAt_ = now;
    log_ = MatchLog{};
    log_.seed = newMatchSeed();
    log_.taps.reserve(256);
    hashes_.clear();
    outcome_.clear();
    witnessQueued_ = false;
    witnessRunning_ = false;
    for (auto& seat : seats_) {
        seat.ready = false;
        seat.lastHeard = now;
        seat.roundTripMs.reset();
        seat.lastHashFrame = -1;
        seat.claimedEnd = false;
    }
    for (int s = 0; s < 2; ++s) {
        json start{{"t", "start"}, {"match", match_}, {"seed", log_.seed}};
        if (const std::string& other = seats_[1 - s].name; !other.empty()) {
            start["opponent"] = other;
        }
        send(s, start.dump());
    }
}

void Room::chooseDelay() {
    log_.delay = inputDelayFrames(seats_[0].roundTripMs.value_or(missingRoundTripMs),
                                  seats_[1].roundTripMs.value_or(missingRoundTripMs));
    sendBoth(json{{"t", "delay"}, {"frames", log_.delay}}.dump());
}

void Room::finish(const std::string& outcome) {
    phase_ = Phase::ended;
    outcome_ = outcome;
    hashes_.clear();
    // A job still running is left alone: witnessed() will clear witnessRunning_ and drop the
    // result, since the phase is no longer playing.
    witnessQueued_ = false;
    sendBoth(outcome);
}

void Room::giveUp(int s, Clock::time_point now) {
    const int other = 1 - s;
    // Locked before the reset, which drops the weak pointer. With the seat empty, finish() below
    // reaches only the other device, and a later lost() for this link is ignored.
    auto link = seats_[s].link.lock();
    seats_[s] = Seat{};
    if (link) {
        link->release();
    }
    if (phase_ == Phase::playing) {
        finish(json{{"t", "over"}, {"winner", other}, {"line", leftLine}}.dump());
    }
    halfEmptySince_ = now;
}

// With the tokens cleared, seatOf() finds no seat from here on, and expired_ stays set, so each
// later tick() returns true.
void Room::expire() {
    expired_ = true;
    for (auto& seat : seats_) {
        auto link = seat.link.lock();
        seat = Seat{};
        if (link) {
            link->release();
        }
    }
}

// Taps stand in order of arrival: frames never fall within one seat but may between the two. A
// delay of 0 means none was chosen yet.
std::string Room::logMessage() const {
    json taps = json::array();
    for (const auto& tap : log_.taps) {
        taps.push_back({tap.seat, tap.frame, tap.slot});
    }
    return json{{"t", "log"},
                {"match", match_},
                {"seed", log_.seed},
                {"delay", log_.delay},
                {"upto", {log_.upto[0], log_.upto[1]}},
                {"taps", std::move(taps)}}
        .dump();
}

} // namespace zarvo::relay
