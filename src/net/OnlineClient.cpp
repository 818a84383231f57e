/*
 * Runs one device's side of an online match from the relay's messages and the clock time given to
 * update(). Each update first passes the messages to handle(), which moves the phase on, then
 * either tries to mend a lost link or measures round trips and steps the table. A frame is stepped
 * only when it is due by real time and the session allows it. startMs_ ties real time to frame
 * numbers, so each wait moves it later by the time waited.
 */
#include "net/OnlineClient.hpp"

#include <algorithm>

namespace zarvo::net {

namespace {

// How long a device keeps trying to get back into its match; the relay gives up as long.
constexpr double kRejoinMs = 15000;
constexpr double kRetryMs = 1000;
// A slow device runs up to this many steps in one display frame to catch up.
constexpr int kCatchUpSteps = 8;
// Pings go out during the countdown, one every this many frames, and the median round trip
// goes to the relay by frame 120.
constexpr std::int64_t kPingEvery = 10;
constexpr std::int64_t kRoundTripBy = 120;
// A round trip never measured counts as this.
constexpr double kUnmeasuredMs = 200;

} // namespace

OnlineClient::OnlineClient(LinkOpener opener, std::string address, std::string room,
                           platform::Engine& engine, std::string tableScene, std::string playerName)
    : opener_(std::move(opener)), address_(std::move(address)), playerName_(std::move(playerName)),
      engine_(engine), tableScene_(std::move(tableScene)), room_(std::move(room)) {
    // Nothing is received here, only in update(), so the owner can set onSeat and onStart after
    // construction and miss no call.
    link_ = opener_(address_);
    if (!link_) {
        stopWith("Cannot reach " + address_);
        return;
    }
    link_->send(room_.empty() ? wire::create(playerName_) : wire::join(room_, playerName_));
}

OnlineClient::~OnlineClient() = default;

// Stopped is final for this object: no message or call leads out of it. The table and the link are
// kept, so the table can still be shown.
void OnlineClient::stopWith(std::string line) {
    line_ = std::move(line);
    phase_ = Phase::Stopped;
    if (session_) {
        session_->stop();
    }
}

void OnlineClient::update(double nowMs, bool held) {
    if (link_) {
        // receive() returns its own vector, so a redirect handled inside the loop can replace
        // link_ while the remaining messages are still read.
        for (const std::string& text : link_->receive()) {
            if (const auto message = wire::parse(text)) {
                handle(*message, nowMs);
            }
        }
    }
    // Checked after the messages are read, so a result that comes in after the stop is still
    // recorded.
    if (phase_ == Phase::Stopped) {
        return;
    }
    if (!link_ || !link_->open()) {
        reconnect(nowMs);
        return;
    }
    lostSince_.reset();
    if (phase_ == Phase::Playing && held) {
        // Moving the start by the time that passed keeps the target frame where it was, so no
        // burst of steps follows when the hold ends.
        startMs_ += nowMs - lastUpdateMs_;
        lastUpdateMs_ = nowMs;
        return;
    }
    if (phase_ == Phase::Playing) {
        measureRoundTrip(nowMs);
        stepMatch(nowMs);
    }
}

// Only a match under way is worth getting back into; in the other phases a lost link stops the
// client. While Playing, new links are tried at least kRetryMs apart, each opening with a rejoin
// message that carries the room and the token.
void OnlineClient::reconnect(double nowMs) {
    if (phase_ == Phase::Lobby) {
        stopWith("Cannot reach " + address_ + (link_ ? " (" + link_->failure() + ")" : ""));
        return;
    }
    if (phase_ != Phase::Playing) {
        stopWith("Lost the connection to the relay (" + (link_ ? link_->failure() : "closed") +
                 ")");
        return;
    }
    if (!lostSince_) {
        lostSince_ = nowMs;
    }
    if (nowMs - *lostSince_ > kRejoinMs) {
        stopWith("Lost the connection to the relay");
        return;
    }
    if (nowMs - lastTry_ >= kRetryMs) {
        lastTry_ = nowMs;
        link_ = opener_(address_);
        if (link_) {
            link_->send(wire::rejoin(room_, token_));
        }
    }
}

// Most messages count only in certain phases, and one that comes at the wrong time is ignored
// rather than treated as an error.
void OnlineClient::handle(const wire::FromRelay& message, double nowMs) {
    if (const auto* room = std::get_if<wire::Room>(&message)) {
        if (phase_ == Phase::Lobby) {
            room_ = room->room;
            seat_ = room->seat;
            token_ = room->token;
            phase_ = Phase::Waiting;
            if (onSeat) {
                onSeat(seat_);
            }
        }
    } else if (const auto* refused = std::get_if<wire::Refused>(&message)) {
        if (phase_ == Phase::Lobby) {
            stopWith(refused->line);
        }
    } else if (const auto* redirect = std::get_if<wire::Redirect>(&message)) {
        // Another relay process holds the room: to it, over TLS, or in the clear only when this
        // link was in the clear too (a redirect never takes TLS away).
        const bool secure = redirect->url.rfind("wss://", 0) == 0;
        const bool plain = redirect->url.rfind("ws://", 0) == 0 && address_.rfind("ws://", 0) == 0;
        if (phase_ == Phase::Lobby && (secure || plain)) {
            address_ = redirect->url;
            link_ = opener_(address_);
            if (!link_) {
                stopWith("Cannot reach " + address_);
                return;
            }
            // The new link starts with no request on it, so the create or join is sent again.
            link_->send(room_.empty() ? wire::create(playerName_) : wire::join(room_, playerName_));
        }
    } else if (const auto* start = std::get_if<wire::Start>(&message)) {
        // Waiting is the room's first match, Finished a further one in the same room.
        if (phase_ == Phase::Waiting || phase_ == Phase::Finished) {
            match_ = start->match;
            if (onStart) {
                onStart(start->opponent);
            }
            startMatch(start->seed, 0, nowMs);
        }
    } else if (const auto* pong = std::get_if<wire::Pong>(&message)) {
        // The pong carries a time that is set against this device's clock; one later than now
        // would give a negative round trip and is dropped.
        if (pong->ms <= nowMs) {
            roundTrips_.push_back(nowMs - pong->ms);
        }
    } else if (const auto* delay = std::get_if<wire::Delay>(&message)) {
        // A delay the session does not accept stops the match, as does an input it does not accept
        // below.
        if (session_ && !session_->setDelay(delay->frames)) {
            stopWith(kDisagreeLine);
        }
    } else if (const auto* input = std::get_if<InputMessage>(&message)) {
        if (session_ && !session_->receive(*input)) {
            stopWith(kDisagreeLine);
        }
    } else if (const auto* stop = std::get_if<wire::Stop>(&message)) {
        if (phase_ == Phase::Playing || phase_ == Phase::Finished) {
            stopWith(stop->line);
        }
    } else if (const auto* result = std::get_if<wire::Result>(&message)) {
        witnessed_ = Outcome{result->winner, result->hash, result->frames};
    } else if (const auto* over = std::get_if<wire::Over>(&message)) {
        if (phase_ != Phase::Lobby && phase_ != Phase::Stopped) {
            leftWinner_ = over->winner;
            stopWith(over->line);
        }
    } else if (const auto* log = std::get_if<wire::Log>(&message)) {
        // Back in the match after a lost connection: the table is dealt again and the log
        // replayed to where both seats' input goes, as fast as the machine allows.
        if (phase_ == Phase::Playing && log->match == match_ && log->log.seed == seed_) {
            // The table is made anew from the seed, since its state follows from the seed and the
            // taps of every frame. The frames below are stepped directly on the table, so nothing
            // is sent to the relay for them.
            startMatch(seed_, log->log.delay, nowMs);
            const std::int64_t last = std::min(log->log.upto[0], log->log.upto[1]);
            while (table_->frame() <= last && !table_->endFrame()) {
                std::vector<SeatTap> taps;
                for (const SeatTap& t : log->log.taps) {
                    if (t.frame == table_->frame()) {
                        taps.push_back(t);
                    }
                }
                table_->step(std::move(taps));
            }
            session_->restore(log->log, table_->frame());
            // Sets the start back so that the next frame is due right now: at frame 600, with 60
            // steps a second, it lies 10000 ms in the past. Without this the match would wait for
            // real time to catch up from frame 0.
            startMs_ = nowMs - static_cast<double>(table_->frame()) * kStepSeconds * 1000;
        }
    }
}

void OnlineClient::startMatch(std::uint32_t seed, int delay, double nowMs) {
    seed_ = seed;
    // Assigning the new table alone would build it while the old one still existed on the same
    // engine, so the old one goes first.
    table_.reset();
    table_ = std::make_unique<MatchTable>(engine_, seed, tableScene_);
    session_ = std::make_unique<LockstepSession>(seat_);
    if (delay) {
        session_->setDelay(delay);
    }
    startMs_ = nowMs;
    lastUpdateMs_ = nowMs;
    pingsSent_ = 0;
    roundTrips_.clear();
    // A delay other than 0 comes from a log, so it is already settled and no round trip is
    // measured again.
    rttSent_ = delay != 0;
    ownEnd_.reset();
    witnessed_.reset();
    phase_ = Phase::Playing;
}

// Sends at most one message an update: a ping while the frame is below kRoundTripBy, then the
// median once. Ping 0 is due at frame 0, ping 1 at frame 10 and ping 11 at frame 110.
void OnlineClient::measureRoundTrip(double nowMs) {
    const std::int64_t frame = table_->frame();
    if (rttSent_ || frame >= kFirstPlayFrame) {
        return;
    }
    if (frame < kRoundTripBy && frame >= pingsSent_ * kPingEvery) {
        link_->send(wire::ping(token_, pingsSent_++, nowMs));
        return;
    }
    if (frame >= kRoundTripBy) {
        double median = kUnmeasuredMs;
        if (!roundTrips_.empty()) {
            std::sort(roundTrips_.begin(), roundTrips_.end());
            // With an even count this takes the upper of the two middle values: 40, 50, 60, 90
            // gives index 2, so 60.
            median = roundTrips_[roundTrips_.size() / 2];
        }
        link_->send(wire::rtt(token_, median));
        rttSent_ = true;
    }
}

void OnlineClient::stepMatch(double nowMs) {
    // The last frame due by now. At 60 steps a second, 110 ms after the start gives 6.6, cut to 6,
    // so a table at frame 3 has frames 3 to 6 to run.
    const auto target = static_cast<std::int64_t>((nowMs - startMs_) / (kStepSeconds * 1000));
    if (table_->frame() <= target && !session_->canStep(table_->frame())) {
        ++stalled_; // due to move on, and held: a visible stall
        // The wait holds the match's own time: afterwards it goes on at its pace, rather than
        // racing to a clock that both devices waited behind.
        startMs_ += nowMs - lastUpdateMs_;
        lastUpdateMs_ = nowMs;
        return;
    }
    lastUpdateMs_ = nowMs;
    // What the limit leaves over stays due for the next update: at frame 5 with target 20, this
    // one runs 5 to 12.
    for (int i = 0; i < kCatchUpSteps && table_->frame() <= target; ++i) {
        const std::int64_t frame = table_->frame();
        // Input can run out partway through a burst. The next update finds the frame due and held,
        // and counts the stall there.
        if (!session_->canStep(frame)) {
            return;
        }
        // Asked for before the step, while the frame is still the one about to be played; the hash
        // report has to come after it.
        if (auto message = session_->outgoing(frame)) {
            link_->send(wire::input(token_, *message));
        }
        table_->step(session_->takeTaps(frame));
        ++steps_;
        if (const auto report = session_->hashAfter(frame, table_->hash())) {
            link_->send(wire::hash(token_, *report));
        }
        if (const auto end = table_->endFrame()) {
            // This is the device's own result, kept apart from witnessed_, which comes from the
            // relay.
            ownEnd_ = Outcome{table_->winner(), table_->hash(), *end};
            link_->send(wire::end(token_, *end, ownEnd_->winner, ownEnd_->hash));
            phase_ = Phase::Finished;
            return;
        }
    }
}

// The tap does not touch the table here. It goes to the session with the next frame to step, and
// reaches the table through takeTaps() in stepMatch. Outside Playing it is dropped.
void OnlineClient::tap(int key) {
    if (phase_ == Phase::Playing && session_) {
        session_->tapLocal(table_->frame(), key);
    }
}

void OnlineClient::leave() {
    // The token is empty until the relay has given a room, and before that there is no seat to
    // give up.
    if (link_ && !token_.empty() && phase_ != Phase::Stopped) {
        link_->send(wire::leave(token_));
    }
    stopWith("");
}

// The phase stays Finished until the relay sends a new start.
void OnlineClient::again() {
    if (phase_ == Phase::Finished && link_) {
        link_->send(wire::again(token_));
    }
}

} // namespace zarvo::net
