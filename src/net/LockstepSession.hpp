#pragma once

#include "net/Taps.hpp"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace zarvo::net {

struct MatchLog;

// One seat's inputs as they travel: its taps with apply-frames in (from, upto], and its word that
// it has no other input up to and including `upto`. A `from` of -1: it follows the message
// before it (the relay keeps the order).
struct InputMessage {
    int seat = 0;
    std::int64_t from = kFirstPlayFrame - 1;
    std::int64_t upto = kFirstPlayFrame - 1;
    std::vector<Tap> taps;
};

// The table's hash at the end of a frame, as each seat reports it every second.
struct HashReport {
    std::int64_t frame = 0;
    std::uint64_t hash = 0;
};

// One device's side of a lockstep match: its own taps go out a delay ahead of the frame they
// apply at, the other seat's come in, and a frame may be stepped only when both seats have said
// all their input for it. It never guesses: a missing input holds the match (a stall).
// Everything here counts frames; sending and receiving are the owner's.
class LockstepSession {
public:
    // A hash goes out at every frame that is a multiple of this.
    static constexpr std::int64_t kHashEvery = 60;
    // The local seat's inputs go out at least every this many frames, taps at once.
    static constexpr std::int64_t kSendEvery = 2;

    explicit LockstepSession(int seat);

    int seat() const { return seat_; }
    int otherSeat() const { return 1 - seat_; }

    // The input delay both devices use from frame 180 on; until it is known the match does not
    // pass frame 179. Refused (false) outside 3..15 or when it would change.
    bool setDelay(int frames);
    std::optional<int> delay() const { return delay_; }

    // A local tap made while `frame` is the next frame to step. It applies `delay` frames later,
    // never in a frame already promised free of input; a tap that would apply before play starts
    // (or before the delay is known) does nothing, like a tap on the countdown.
    void tapLocal(std::int64_t frame, int key);
    // After the input of frame `frame` has been gathered: the local seat's message to send, when
    // there is something to say.
    std::optional<InputMessage> outgoing(std::int64_t frame);

    // The other seat's input. Duplicates and resends of what is known are dropped, a message
    // that arrives before one it follows waits for it. False for input that cannot be right (the
    // wrong seat, a bad key, a tap outside its message's frames or before play starts).
    bool receive(const InputMessage& message);
    // The other seat has said all its input up to this frame.
    std::int64_t remoteUpto() const { return remoteUpto_; }
    std::int64_t localUpto() const { return localUpto_; }

    // Whether frame `frame` may be stepped now.
    bool canStep(std::int64_t frame) const;
    // Both seats' taps of frame `frame`, taken out of the schedule (call once per frame, when it
    // can be stepped).
    std::vector<SeatTap> takeTaps(std::int64_t frame);

    // The table's hash at the end of frame `frame`: the report to send at every whole second.
    std::optional<HashReport> hashAfter(std::int64_t frame, std::uint64_t hash);
    // The other device's report; a hash that differs from this device's for the same frame
    // stops the match for good.
    void receiveHash(const HashReport& report);
    // The relay saw the two devices disagree.
    void stop() { disagree_ = true; }
    bool disagree() const { return disagree_; }

    // Picks a match up again from the relay's log (a reconnect): the delay, both seats' promised
    // frames and every tap not yet applied by frame `nextFrame`.
    void restore(const MatchLog& log, std::int64_t nextFrame);

private:
    void accept(const InputMessage& message);
    // Keeps a hash of one side until the other side's for the same frame comes.
    void compare(std::map<std::int64_t, std::uint64_t>& side,
                 std::map<std::int64_t, std::uint64_t>& otherSide, const HashReport& report);

    int seat_;
    std::optional<int> delay_;
    std::int64_t localUpto_ = kFirstPlayFrame - 1;
    std::int64_t lastSentUpto_ = kFirstPlayFrame - 1;
    std::vector<Tap> unsent_;
    std::int64_t remoteUpto_ = kFirstPlayFrame - 1;
    // Messages that came before the one they follow, by their first frame.
    std::multimap<std::int64_t, InputMessage> early_;
    // Both seats' taps still to apply, by frame; within a frame in the order made.
    std::map<std::int64_t, std::vector<SeatTap>> schedule_;
    std::map<std::int64_t, std::uint64_t> ownHashes_;
    std::map<std::int64_t, std::uint64_t> otherHashes_;
    bool disagree_ = false;
};

} // namespace zarvo::net
