/*
 * Runs coroutines as a scene's timed sequences. start takes over the coroutine's frame, files it
 * under an id with its owner's and host's indices and runs it to its first wait. A wait writes a
 * deadline, a wake time and the current frame number into the promise; resumeDue compares deadline
 * and frame number with the present and steps what is due, earliest deadline first. Entries leave
 * the map before their coroutine frame is destroyed, since its destructors may call back in.
 */
#include "engine/Sequence.hpp"

#include "engine/Clock.hpp"
#include "engine/Component.hpp"
#include "engine/SceneObject.hpp"

#include <algorithm>
#include <cassert>
#include <limits>

namespace platform {

namespace {

// A look at the next frame asks for its frame later than its deadline, if at all.
bool lookingAtNextFrame(const Sequence::promise_type& p) {
    return p.wakeAt > p.deadline;
}

} // namespace

Sequence& Sequence::operator=(Sequence&& other) noexcept {
    if (this != &other) {
        if (handle_) {
            handle_.destroy();
        }
        handle_ = other.handle_;
        // Emptied, so that one Sequence alone destroys the frame.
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
    p.deadline = p.clock->now() + seconds;
    p.wakeAt = p.deadline;
    // resumeDue wants a later frame than this one, so even a wait of 0 seconds lasts until the
    // next frame. With now at 2.0 and a wait of 0.5, the deadline is 2.5.
    p.waitFrame = *p.currentFrame;
    p.look = false;
}

void LookAfterAwaiter::await_suspend(Sequence::Handle h) const {
    WaitAwaiter{seconds}.await_suspend(h);
    // Set after the plain wait, which clears the flag.
    h.promise().look = true;
}

void NextFrameAwaiter::await_suspend(Sequence::Handle h) const {
    auto& p = h.promise();
    assert(p.clock && "a sequence waited without being started");
    // Already due by time, so the next frame resumes it whenever that comes; wakeAt is the later
    // moment for which it asks for one.
    p.deadline = p.clock->now();
    p.wakeAt = p.deadline + within;
    p.waitFrame = *p.currentFrame;
    p.look = false;
}

SequenceHandle Sequences::start(const Behaviour& owner, Sequence sequence) {
    if (!sequence.valid()) {
        return {};
    }
    Sequence::Handle h = sequence.release();
    // The awaiters read both pointers, so they are set before the first step.
    h.promise().clock = &clock_;
    h.promise().currentFrame = &frame_;
    const std::uint64_t id = nextId_++;
    entries_.emplace(id, Entry{h, owner.creationIndex(), owner.object().creationIndex()});
    step(id);
    return SequenceHandle(self_, id);
}

void Sequences::step(std::uint64_t id) {
    auto it = entries_.find(id);
    if (it == entries_.end()) {
        return;
    }
    // The step may start or kill other sequences; map entries stay where they are, and a kill of
    // this one waits for the step to end.
    Entry& entry = it->second;
    entry.resuming = true;
    entry.handle.resume();
    entry.resuming = false;
    if (entry.handle.done() || entry.killed) {
        // Copied out, because the promise that holds it goes with the frame.
        const std::exception_ptr error = entry.handle.promise().error;
        Sequence::Handle h = entry.handle; // not const: some libraries declare destroy() non-const
        entries_.erase(it);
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
    std::stable_sort(due_.begin(), due_.end(), [this](std::uint64_t a, std::uint64_t b) {
        return entries_.at(a).handle.promise().deadline < entries_.at(b).handle.promise().deadline;
    });
    // Worked out before the steps, which overwrite the promises.
    steppedLast_ = std::any_of(due_.begin(), due_.end(), [this](std::uint64_t id) {
        const auto& p = entries_.at(id).handle.promise();
        return !lookingAtNextFrame(p) && !p.look;
    });
    const std::vector<std::uint64_t> due = due_;
    // An id killed by an earlier step of this loop has no entry left, and step returns.
    for (std::uint64_t id : due) {
        step(id);
    }
}

double Sequences::nextDeadline() const {
    double next = std::numeric_limits<double>::infinity();
    for (const auto& [id, e] : entries_) {
        if (!e.killed) {
            // Uses wakeAt, not deadline: a next-frame wait would otherwise report a time already
            // reached. With nothing waiting the result is infinity.
            next = std::min(next, e.handle.promise().wakeAt);
        }
    }
    return next;
}

bool Sequences::looking() const {
    return std::any_of(entries_.begin(), entries_.end(), [](const auto& entry) {
        return !entry.second.killed && lookingAtNextFrame(entry.second.handle.promise());
    });
}

void Sequences::kill(std::uint64_t id) {
    auto it = entries_.find(id);
    if (it == entries_.end()) {
        return;
    }
    if (it->second.resuming) {
        it->second.killed = true; // destroying a running frame would pull it from under itself
        return;
    }
    Sequence::Handle h = it->second.handle;
    // Out of the map first: the frame's destructors may kill or start sequences themselves.
    entries_.erase(it);
    h.destroy();
}

template <class Match> void Sequences::killWhere(Match match) {
    std::vector<std::uint64_t> ids;
    for (const auto& [id, e] : entries_) {
        if (match(e)) {
            ids.push_back(id);
        }
    }
    // Ids are gathered first, as kill erases entries and the destructors it runs may change the
    // map further.
    for (const std::uint64_t id : ids) {
        kill(id);
    }
}

void Sequences::killOwnedBy(const Component& owner) {
    killWhere([id = owner.creationIndex()](const Entry& e) { return e.owner == id; });
}

void Sequences::killHostedBy(const SceneObject& host) {
    killWhere([id = host.creationIndex()](const Entry& e) { return e.host == id; });
}

void Sequences::killAll() {
    killWhere([](const Entry&) { return true; });
}

Sequences::~Sequences() {
    killAll();
    // kill leaves a resuming entry in the map, marked but not erased, and that would show here.
    assert(entries_.empty() && "a scene went away from inside one of its own sequences");
}

void SequenceHandle::kill() {
    // kill finds no entry for a sequence that has ended, so killing late or twice does nothing.
    if (Sequences* s = scheduler()) {
        s->kill(id_);
    }
}

} // namespace platform
