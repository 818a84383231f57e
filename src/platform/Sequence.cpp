/*
 * Schedules coroutines against the game clock. start() takes over the coroutine, runs it to its
 * first wait and keeps it under an increasing id; each wait stores a deadline and the current
 * frame in the promise, which resumeDue() reads to pick what to step. For a new frame,
 * beginFrame() has to come before resumeDue(), or waits from the previous frame do not count as
 * earlier.
 */
#include "platform/Sequence.hpp"

#include "platform/Clock.hpp"

#include <algorithm>
#include <cassert>

namespace platform {

Sequence& Sequence::operator=(Sequence&& other) noexcept {
    if (this != &other) {
        if (handle_) {
            handle_.destroy();
        }
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Sequence::~Sequence() {
    if (handle_) {
        handle_.destroy();
    }
}

void WaitAwaiter::await_suspend(Sequence::Handle h) const {
    auto& p = h.promise();
    assert(p.clock && "a sequence waited without being started");
    // A wait of 0 begun in frame 7 is due at once by its deadline, but waitFrame holds it back
    // until frame 8.
    p.deadline = p.clock->now() + seconds;
    p.waitFrame = *p.currentFrame;
}

void Sequences::start(SceneObject& host, Sequence sequence) {
    if (!sequence.valid()) {
        return;
    }
    Sequence::Handle h = sequence.release();
    h.promise().clock = &clock_;
    h.promise().currentFrame = &frame_;
    const std::uint64_t id = nextId_++;
    entries_.emplace(id, Entry{h, &host});
    step(id);
}

void Sequences::step(std::uint64_t id) {
    auto it = entries_.find(id);
    if (it == entries_.end()) {
        return;
    }
    Sequence::Handle h = it->second.handle;
    h.resume();
    if (h.done()) {
        // Copied out first, because the promise is destroyed together with the coroutine frame.
        std::exception_ptr error = h.promise().error;
        // The step may have started or killed other sequences; look the entry up again.
        entries_.erase(id);
        h.destroy();
        if (error) {
            std::rethrow_exception(error);
        }
    }
}

void Sequences::resumeDue() {
    const std::uint64_t frame = frame_;
    const double now = clock_.now();
    due_.clear();
    for (const auto& [id, e] : entries_) {
        const auto& p = e.handle.promise();
        if (p.waitFrame < frame && p.deadline <= now + Clock::kSlack) {
            due_.push_back(id);
        }
    }
    // Ids were collected in ascending order from the map, so a stable sort leaves equal deadlines
    // in start order.
    std::stable_sort(due_.begin(), due_.end(), [this](std::uint64_t a, std::uint64_t b) {
        return entries_.at(a).handle.promise().deadline < entries_.at(b).handle.promise().deadline;
    });
    const std::vector<std::uint64_t> due = due_;
    // A sequence killed by an earlier step is no longer found by step() and is skipped. If a step
    // throws, the ones after it stay in entries_ and are still due at the next call.
    for (std::uint64_t id : due) {
        step(id);
    }
}

void Sequences::killHost(const SceneObject& host) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.host == &host) {
            it->second.handle.destroy();
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void Sequences::killAll() {
    for (auto& [id, e] : entries_) {
        e.handle.destroy();
    }
    entries_.clear();
}

} // namespace platform
