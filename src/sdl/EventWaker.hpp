#pragma once

union SDL_Event;

namespace platform::sdl {

// Sleeps until SDL queues an event, for the video drivers whose own wait only polls (Android,
// the dummy driver): an event watch writes a byte to a pipe that the sleeper polls. A signal ends
// the sleep too, so that SDL's quit on SIGINT or SIGTERM, which it queues at the next pump, is
// not missed.
class EventWaker {
public:
    // Throws std::runtime_error when the system has no pipe to spare.
    EventWaker();
    EventWaker(const EventWaker&) = delete;
    EventWaker& operator=(const EventWaker&) = delete;
    ~EventWaker();

    // Returns once an event is queued, a signal came or `milliseconds` passed (negative: no
    // limit); at once when events are queued or were announced since the last wait.
    void wait(int milliseconds);

private:
    static int onEvent(void* waker, SDL_Event* event);
    // Empties the pipe; true when it held a byte.
    bool drain();

    int readEnd_ = -1;
    int writeEnd_ = -1;
};

} // namespace platform::sdl
