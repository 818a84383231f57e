#pragma once

// One room: two seats, their tokens, and the match under way with its input log. The room is the
// sequencer (it stamps and forwards each seat's inputs to the other) and keeps what the witness
// replays at the end. It knows nothing of sockets: it speaks to its seats through SeatLink and is
// driven by the relay's network thread alone.
#include "relay/MatchLog.hpp"
#include "relay/SeatLink.hpp"

#include <nlohmann/json.hpp>

#include <array>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zarvo::relay {

struct RoomLimits {
    std::chrono::milliseconds halfEmpty{120'000};   // one seat taken, nobody joins
    std::chrono::milliseconds idleMatch{60'000};    // no message from either seat mid-match
    std::chrono::milliseconds idleBetween{120'000}; // no message between matches
    std::chrono::milliseconds rejoinGrace{15'000};  // a lost or silent seat may come back
    std::chrono::milliseconds delayDeadline{2'500}; // 150 frames at 60 steps a second
};

// The input delay for two seats' round trips to the relay: a tap travels one leg up and the other
// down, so the time between the devices is half the sum; twice that in frames (time for TCP to
// resend a lost packet), and three more.
int inputDelayFrames(double roundTripMs0, double roundTripMs1);

class Room {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr int firstPlayableFrame = 180;
    static constexpr int maxUptoJump = 600;
    static constexpr int maxTapsPerMessage = 64;

    Room(std::string code, RoomLimits limits, Clock::time_point now);

    const std::string& code() const { return code_; }
    bool full() const { return seats_[0].taken() && seats_[1].taken(); }

    // Seats a client that created or joined the room, and answers it with its seat and token; the
    // match starts once both seats are in. Nothing when the room is full. `name` is the player's
    // (checked: protocol/PlayerName.hpp), empty for none; each match's start tells the other seat.
    std::optional<int> seat(std::weak_ptr<SeatLink> link, Clock::time_point now,
                            std::string name = {});
    // The seat a token belongs to, -1 for none.
    int seatOf(std::string_view token) const;
    // A client that lost its connection comes back on a new one with its token: it gets the log of
    // the match under way (or its seat again between matches). False once its seat was given up.
    bool rejoin(int seat, std::weak_ptr<SeatLink> link, Clock::time_point now);

    enum class Verdict { kept, refused };
    // A message from the client in `seat` whose token was checked; `refused` means the client
    // broke the protocol and its connection is to be closed.
    Verdict handle(int seat, const nlohmann::json& message, Clock::time_point now);
    // The connection `link` of `seat` ended without a leave.
    void lost(int seat, const SeatLink* link, Clock::time_point now);
    // Runs the room's clocks; true when the room has expired or emptied and can go.
    bool tick(Clock::time_point now);

    // The log to replay when a device has said the match ended; each job once.
    struct WitnessJob {
        int match = 0;
        MatchLog log;
    };
    std::optional<WitnessJob> takeWitnessJob();
    // The witness's answer for `match`: the result goes to both seats; a log that never reaches
    // an end after both devices said it did stops the match.
    void witnessed(int match, const std::optional<WitnessedResult>& result);

private:
    enum class Phase { waiting, playing, ended };
    struct Seat {
        std::string token;
        std::string name;
        std::weak_ptr<SeatLink> link;
        std::optional<Clock::time_point> lostAt;
        Clock::time_point lastHeard{}; // its last message, mid-match
        bool ready = false;            // wants the next match
        std::optional<double> roundTripMs;
        int lastHashFrame = -1;
        bool claimedEnd = false;
        bool taken() const { return !token.empty(); }
    };

    void send(int seat, const std::string& text);
    void sendBoth(const std::string& text);
    void maybeStart(Clock::time_point now);
    void chooseDelay();
    void finish(const std::string& outcome);
    void giveUp(int seat, Clock::time_point now);
    void expire();
    Verdict onInput(int seat, const nlohmann::json& message, Clock::time_point now);
    Verdict onHash(int seat, const nlohmann::json& message);
    Verdict onEnd(int seat, const nlohmann::json& message);
    std::string logMessage() const;

    std::string code_;
    RoomLimits limits_;
    std::array<Seat, 2> seats_;
    Phase phase_ = Phase::waiting;
    int match_ = 0;
    Clock::time_point startedAt_{};
    Clock::time_point lastActivity_;
    std::optional<Clock::time_point> halfEmptySince_;
    MatchLog log_;
    std::map<int, std::array<std::string, 2>> hashes_; // frame -> each seat's hash, until compared
    std::string outcome_; // the message that ended the last match, for a device coming back
    bool witnessQueued_ = false;
    bool witnessRunning_ = false;
    bool expired_ = false;
};

} // namespace zarvo::relay
