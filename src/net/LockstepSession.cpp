/*
 * Schedules both seats' taps by frame and tells when a frame has all its input. tapLocal() puts a
 * tap in the schedule and among the unsent ones, outgoing() wraps these in a message with the
 * promise localUpto_, and receive() moves remoteUpto_ forward as the other seat's messages join
 * up. The order for a frame is canStep(), then takeTaps(), then hashAfter() with the table's hash.
 */
#include "net/LockstepSession.hpp"

#include "net/MatchReplay.hpp"

#include <algorithm>

namespace zarvo::net {

LockstepSession::LockstepSession(int seat) : seat_(seat) {}

bool LockstepSession::setDelay(int frames) {
    // Repeating the same delay is accepted; a different one would break promises already made with
    // the first.
    if (frames < kMinDelay || frames > kMaxDelay || (delay_ && *delay_ != frames)) {
        return false;
    }
    delay_ = frames;
    return true;
}

void LockstepSession::tapLocal(std::int64_t frame, int key) {
    if (!delay_ || !validKey(key)) {
        return;
    }
    if (frame + *delay_ < kFirstPlayFrame) {
        return;
    }
    // With a delay of 5, a tap at frame 200 applies at 205, or at 206 if outgoing() has already
    // promised 205.
    const std::int64_t applyAt = std::max(frame + *delay_, localUpto_ + 1);
    const Tap tap{applyAt, key};
    unsent_.push_back(tap);
    schedule_[applyAt].push_back({seat_, applyAt, key});
    // Closes the frames before the tap but not its own, so a second tap may join it there.
    localUpto_ = std::max(localUpto_, applyAt - 1);
}

std::optional<InputMessage> LockstepSession::outgoing(std::int64_t frame) {
    if (!delay_) {
        return std::nullopt;
    }
    // Every tap made so far applies at frame + delay at the latest, so nothing else can.
    localUpto_ = std::max(localUpto_, frame + *delay_);
    // A tap moved past the delay carries the promise with it, so that it lies inside the message.
    for (const Tap& t : unsent_) {
        localUpto_ = std::max(localUpto_, t.frame);
    }
    if (unsent_.empty() && localUpto_ - lastSentUpto_ < kSendEvery) {
        return std::nullopt;
    }
    InputMessage m{seat_, lastSentUpto_, localUpto_, std::move(unsent_)};
    unsent_.clear();
    lastSentUpto_ = localUpto_;
    return m;
}

bool LockstepSession::receive(const InputMessage& message) {
    if (message.seat != otherSeat() || message.upto < message.from) {
        return false;
    }
    // The taps are all checked before anything is stored, so a refused message leaves no trace.
    for (const Tap& t : message.taps) {
        if (!validKey(t.key) || t.frame < kFirstPlayFrame || t.frame <= message.from ||
            t.frame > message.upto) {
            return false;
        }
    }
    // The frames between remoteUpto_ and this message are still unknown; accepting it now would
    // count them as empty.
    if (message.from > remoteUpto_) {
        early_.emplace(message.from, message);
        return true;
    }
    accept(message);
    // Whatever waited for this one may follow now.
    while (!early_.empty() && early_.begin()->first <= remoteUpto_) {
        const InputMessage next = early_.begin()->second;
        early_.erase(early_.begin());
        accept(next);
    }
    return true;
}

void LockstepSession::accept(const InputMessage& message) {
    if (message.upto <= remoteUpto_) {
        return; // known already
    }
    for (const Tap& t : message.taps) {
        // With 210 known, a message for 207 to 212 adds the taps of 211 and 212 alone.
        if (t.frame > remoteUpto_) {
            schedule_[t.frame].push_back({otherSeat(), t.frame, t.key});
        }
    }
    remoteUpto_ = message.upto;
}

bool LockstepSession::canStep(std::int64_t frame) const {
    if (disagree_) {
        return false;
    }
    if (frame < kFirstPlayFrame) {
        return true;
    }
    // This seat's own input for the frame is in hand: any tap made from now on applies later.
    return delay_ && remoteUpto_ >= frame;
}

std::vector<SeatTap> LockstepSession::takeTaps(std::int64_t frame) {
    const auto it = schedule_.find(frame);
    if (it == schedule_.end()) {
        return {};
    }
    std::vector<SeatTap> taps = std::move(it->second);
    schedule_.erase(it);
    return taps;
}

std::optional<HashReport> LockstepSession::hashAfter(std::int64_t frame, std::uint64_t hash) {
    if (frame % kHashEvery != 0) {
        return std::nullopt;
    }
    compare(ownHashes_, otherHashes_, {frame, hash});
    return HashReport{frame, hash};
}

void LockstepSession::receiveHash(const HashReport& report) {
    compare(otherHashes_, ownHashes_, report);
}

void LockstepSession::compare(std::map<std::int64_t, std::uint64_t>& side,
                              std::map<std::int64_t, std::uint64_t>& otherSide,
                              const HashReport& report) {
    // Whichever hash comes second is compared and removes the first, so the maps hold unmatched
    // frames.
    const auto other = otherSide.find(report.frame);
    if (other == otherSide.end()) {
        side[report.frame] = report.hash;
        return;
    }
    if (other->second != report.hash) {
        disagree_ = true;
    }
    otherSide.erase(other);
}

void LockstepSession::restore(const MatchLog& log, std::int64_t nextFrame) {
    delay_ = log.delay;
    // The relay's log already holds these inputs, so they count as sent.
    localUpto_ = lastSentUpto_ = log.upto[static_cast<std::size_t>(seat_)];
    remoteUpto_ = log.upto[static_cast<std::size_t>(otherSeat())];
    unsent_.clear();
    early_.clear();
    schedule_.clear();
    for (const SeatTap& t : log.taps) {
        if (t.frame >= nextFrame) {
            schedule_[t.frame].push_back(t);
        }
    }
}

} // namespace zarvo::net
