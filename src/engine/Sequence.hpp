#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <limits>
#include <map>
#include <memory>
#include <vector>

namespace platform {

class Behaviour;
class Clock;
class Component;
class SceneObject;
class Sequences;

// A timed sequence: a coroutine that waits game time between its steps.
//
//     Sequence Card::flip() {
//         co_await wait(0.4);
//         ...
//     }
//     flip_ = startSequence(card.flip());   // runs up to the first wait now
//
// It is lazy until started, move-only, and owned by the scene's scheduler once started. It
// belongs to the behaviour that started it and dies with that behaviour or its object.
class Sequence {
public:
    struct promise_type {
        Clock* clock = nullptr;
        double deadline = 0.0;
        // The game time by which the wait asks for a frame: its deadline, or for a look at the
        // next frame (nextFrame) as late as the look allows.
        double wakeAt = 0.0;
        std::uint64_t waitFrame = 0; // the frame in which the wait began
        // The wait ends in a look that changes nothing by itself (lookAfter): its resumption is
        // not something happening.
        bool look = false;
        const std::uint64_t* currentFrame = nullptr;
        std::exception_ptr error;

        Sequence get_return_object() {
            return Sequence{std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    Sequence(Sequence&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Sequence& operator=(Sequence&& other) noexcept;
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence();

    bool valid() const { return static_cast<bool>(handle_); }
    // Hands the coroutine over to whoever runs it.
    Handle release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

private:
    explicit Sequence(Handle h) : handle_(h) {}
    Handle handle_;
};

// Suspends the sequence until the game clock has advanced by `seconds`, and at least to the next
// frame.
struct WaitAwaiter {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

inline WaitAwaiter wait(double seconds) {
    return WaitAwaiter{seconds};
}

// Like wait(seconds), for a sequence that then only looks at the game and changes nothing before
// its next wait: the frame it resumes in does not count as one in which something happened, so
// the engine runs no extra frame after it for the looks at the next frame.
struct LookAfterAwaiter {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

inline LookAfterAwaiter lookAfter(double seconds) {
    return LookAfterAwaiter{seconds};
}

// Suspends the sequence until the next frame, like wait(0), but asks for no frame to come: on a
// still screen a backend runs none. For a look at what other steps change, which can only
// change in a frame; after any frame in which something else happened the engine runs one more,
// for such looks. `within`: a frame is asked for that many seconds from now at the latest.
struct NextFrameAwaiter {
    double within;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

inline NextFrameAwaiter nextFrame(double within = std::numeric_limits<double>::infinity()) {
    return NextFrameAwaiter{within};
}

// A started sequence as its starter sees it: whether it is over, and a way to end it early. It
// never dangles: once the sequence is over, or its scene gone, it reads done and kill() does
// nothing. A default handle is done.
class SequenceHandle {
public:
    SequenceHandle() = default;

    // Ends the sequence where it waits and frees its frame. A sequence that kills itself (or is
    // killed by what it calls) runs on to its next wait or its end, and stops there.
    void kill();
    // Finished, killed, never started, or its scene has gone.
    bool done() const;

private:
    friend class Sequences;
    SequenceHandle(const std::shared_ptr<Sequences>& scheduler, std::uint64_t id)
        : scheduler_(scheduler.get()), alive_(scheduler), id_(id) {}
    // The scheduler, or null once it has gone. The game runs on one thread, so nothing can end
    // it between the look and the use.
    Sequences* scheduler() const { return alive_.expired() ? nullptr : scheduler_; }

    Sequences* scheduler_ = nullptr;
    std::weak_ptr<Sequences> alive_;
    std::uint64_t id_ = 0;
};

// Runs the started sequences of one scene: earliest deadline first, ties in start order.
class Sequences {
public:
    explicit Sequences(Clock& clock) : clock_(clock) {}
    Sequences(const Sequences&) = delete;
    Sequences& operator=(const Sequences&) = delete;
    ~Sequences();

    // Marks the start of a frame: waits begun from now on resume in a later frame.
    void beginFrame(std::uint64_t frame) { frame_ = frame; }
    // Gives the sequence to its owner, on the owner's object, and runs its first step at once.
    SequenceHandle start(const Behaviour& owner, Sequence sequence);
    // Resumes every sequence whose wait began in an earlier frame and whose deadline has come.
    void resumeDue();
    // Ends the sequences started by this component.
    void killOwnedBy(const Component& owner);
    // Ends the sequences started by any component of this object.
    void killHostedBy(const SceneObject& host);
    void killAll();
    std::size_t running() const { return entries_.size(); }
    // The game time by which the first waiting sequence asks for a frame; infinity when none
    // does (none waits, or all look at the next frame only).
    double nextDeadline() const;
    // Whether a sequence waits for the next frame (nextFrame) to look at the game.
    bool looking() const;
    // Whether the last resumeDue ran a step that was not such a look.
    bool steppedLast() const { return steppedLast_; }

private:
    friend class SequenceHandle;
    struct Entry {
        Sequence::Handle handle;
        std::uint64_t owner; // creation indices: ids, not addresses, so nothing dangles
        std::uint64_t host;
        bool resuming = false;
        bool killed = false;
    };
    // Runs one step; drops the entry when the coroutine has finished or was killed meanwhile.
    void step(std::uint64_t id);
    void kill(std::uint64_t id);
    template <class Match> void killWhere(Match match);
    bool isRunning(std::uint64_t id) const {
        const auto it = entries_.find(id);
        return it != entries_.end() && !it->second.killed;
    }

    Clock& clock_;
    std::uint64_t frame_ = 0;
    std::uint64_t nextId_ = 0;
    std::map<std::uint64_t, Entry> entries_; // keyed by start order
    std::vector<std::uint64_t> due_;
    bool steppedLast_ = false;
    // Handles watch this to learn that the scheduler has gone; it owns nothing.
    std::shared_ptr<Sequences> self_{this, [](Sequences*) {}};
};

// Inline: the table's rule watch asks it of every card in every frame.
inline bool SequenceHandle::done() const {
    const Sequences* s = scheduler();
    return !s || !s->isRunning(id_);
}

} // namespace platform
