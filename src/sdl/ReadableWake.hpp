#pragma once

struct SDL_Thread;

namespace platform::sdl {

// Queues an SDL event once a descriptor turns readable (the pipe a stop signal writes to), so
// that a loop asleep in SDL's wait for events wakes for it, whichever the video driver: a thread
// of its own sleeps on the descriptor meanwhile.
class ReadableWake {
public:
    // Throws std::runtime_error when there is no pipe or thread to spare.
    explicit ReadableWake(int fd);
    ReadableWake(const ReadableWake&) = delete;
    ReadableWake& operator=(const ReadableWake&) = delete;
    ~ReadableWake();

private:
    static int watch(void* wake);

    int fd_;
    int quit_[2] = {-1, -1}; // a pipe: the destructor tells the thread to end
    SDL_Thread* thread_ = nullptr;
};

} // namespace platform::sdl
