#pragma once

#include "net/LockstepSession.hpp"
#include "net/MatchTable.hpp"
#include "net/MessageLink.hpp"
#include "net/Wire.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Engine;
}

namespace zarvo::net {

// One device in an online room: it makes or joins the room through the relay, and plays each
// match on a table of its engine by lockstep, the table stepping in fixed 1/60 s steps as the
// other seat's input allows. Real time comes in from the owner; nothing here waits.
class OnlineClient {
public:
    enum class Phase {
        // Asking the relay for a room.
        Lobby,
        // In a room, waiting for the match to start.
        Waiting,
        // A match runs (its countdown too).
        Playing,
        // The table ended the match; the relay's witnessed result may follow.
        Finished,
        // The match stopped for a reason of the network, or the room was refused: line() says.
        Stopped,
    };

    // A match's end as far as this device knows it.
    struct Outcome {
        int winner = -1;
        std::uint64_t hash = 0;
        std::int64_t frames = 0;
    };

    // Connects at once; `room` empty makes a new room, else joins that one. The table is the
    // scene `tableScene` of `engine`, loaded at each match's start.
    // `playerName` is this device's player's, told to the other seat (protocol/PlayerName.hpp;
    // empty for none).
    OnlineClient(LinkOpener opener, std::string address, std::string room, platform::Engine& engine,
                 std::string tableScene, std::string playerName = {});
    ~OnlineClient();

    // Told of this device's seat as soon as the room is made or joined, before any match's
    // table is loaded.
    std::function<void(int seat)> onSeat;
    // Told of each match's start, before its table is loaded: the opponent's name as the relay
    // passed it on, empty for none.
    std::function<void(const std::string& opponent)> onStart;

    // Takes what came in and steps the match as far as real time and the other seat's input
    // allow, `nowMs` being a steady clock's milliseconds. While `held` (the engine's clock stands
    // still: the app lost the focus or went to the background) the match waits as for the other
    // seat: a step without its time would not be the other device's step.
    void update(double nowMs, bool held = false);

    // A tap of this device's seat, made now: key 0..4 a row slot, 5 the draw stack.
    void tap(int key);
    // Gives the match up (Back): the relay tells the other seat.
    void leave();
    // Asks for another match in the same room.
    void again();

    Phase phase() const { return phase_; }
    const std::string& room() const { return room_; }
    // 0 or 1 once in a room.
    int seat() const { return seat_; }
    const std::string& line() const { return line_; }
    // This device's own view of the finished match.
    const std::optional<Outcome>& ownEnd() const { return ownEnd_; }
    // What the relay computed by replaying the log.
    const std::optional<Outcome>& witnessed() const { return witnessed_; }
    // The winner the relay named when the other seat left.
    std::optional<int> leftWinner() const { return leftWinner_; }
    // The table of the match under way (or just ended); null before the first start.
    MatchTable* table() { return table_.get(); }
    int matchNumber() const { return match_; }
    // Display frames in which the match was behind real time and waited for input.
    std::int64_t stalledUpdates() const { return stalled_; }
    std::int64_t steps() const { return steps_; }

private:
    void handle(const wire::FromRelay& message, double nowMs);
    void startMatch(std::uint32_t seed, int delay, double nowMs);
    void stepMatch(double nowMs);
    void measureRoundTrip(double nowMs);
    void reconnect(double nowMs);
    void stopWith(std::string line);

    LinkOpener opener_;
    std::string address_;
    std::string playerName_;
    std::unique_ptr<MessageLink> link_;
    platform::Engine& engine_;
    std::string tableScene_;
    Phase phase_ = Phase::Lobby;
    std::string room_;
    int seat_ = 0;
    std::string token_;
    std::string line_;
    int match_ = 0;
    std::uint32_t seed_ = 0;
    std::unique_ptr<LockstepSession> session_;
    std::unique_ptr<MatchTable> table_;
    // The real time at which frame 0 was due, moved on by every wait.
    double startMs_ = 0;
    double lastUpdateMs_ = 0;
    std::int64_t pingsSent_ = 0;
    std::vector<double> roundTrips_;
    bool rttSent_ = false;
    std::optional<Outcome> ownEnd_;
    std::optional<Outcome> witnessed_;
    std::optional<int> leftWinner_;
    // Since when the link is down mid-match, and when a new one was last tried.
    std::optional<double> lostSince_;
    double lastTry_ = 0;
    std::int64_t stalled_ = 0;
    std::int64_t steps_ = 0;
};

} // namespace zarvo::net
