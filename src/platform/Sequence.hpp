#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <map>
#include <vector>

namespace platform {

class Clock;
class SceneObject;

// A timed sequence: a coroutine that waits game time between its steps.
//
//     Sequence Card::flip() {
//         co_await wait(0.4);
//         ...
//     }
//     startSequence(card.flip());   // runs up to the first wait now
//
// It is lazy until started, move-only, and owned by the scene's scheduler once started.
class Sequence {
public:
    struct promise_type {
        Clock* clock = nullptr;
        double deadline = 0.0;
        std::uint64_t waitFrame = 0; // the frame in which the wait began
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

// Runs the started sequences of one scene: earliest deadline first, ties in start order.
class Sequences {
public:
    // Frame times are sums of float-ish steps; a deadline this close counts as reached.
    static constexpr double kDeadlineSlack = 1e-7;

    explicit Sequences(Clock& clock) : clock_(clock) {}
    Sequences(const Sequences&) = delete;
    Sequences& operator=(const Sequences&) = delete;
    ~Sequences() { killAll(); }

    // Marks the start of a frame: waits begun from now on resume in a later frame.
    void beginFrame(std::uint64_t frame) { frame_ = frame; }
    // Binds the sequence to its host and runs its first step at once.
    void start(SceneObject& host, Sequence sequence);
    // Resumes every sequence whose wait began in an earlier frame and whose deadline has come.
    void resumeDue();
    void killHost(const SceneObject& host);
    void killAll();
    std::size_t running() const { return entries_.size(); }
    // The game time at which the first waiting sequence resumes; infinity when none waits.
    double nextDeadline() const;

private:
    struct Entry {
        Sequence::Handle handle;
        const SceneObject* host;
    };
    // Runs one step; drops the entry when the coroutine has finished.
    void step(std::uint64_t id);

    Clock& clock_;
    std::uint64_t frame_ = 0;
    std::uint64_t nextId_ = 0;
    std::map<std::uint64_t, Entry> entries_; // keyed by start order
    std::vector<std::uint64_t> due_;
};

} // namespace platform
