#include "sdl/ReadableWake.hpp"

#include <SDL.h>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <string>

namespace platform::sdl {

ReadableWake::ReadableWake(int fd) : fd_(fd) {
    if (::pipe(quit_) != 0) {
        throw std::runtime_error("cannot make a pipe to wake the game");
    }
    ::fcntl(quit_[0], F_SETFD, FD_CLOEXEC);
    ::fcntl(quit_[1], F_SETFD, FD_CLOEXEC);
    thread_ = SDL_CreateThread(&ReadableWake::watch, "zarvo-wake", this);
    if (!thread_) {
        ::close(quit_[0]);
        ::close(quit_[1]);
        throw std::runtime_error(std::string("cannot start a thread to wake the game: ") +
                                 SDL_GetError());
    }
}

ReadableWake::~ReadableWake() {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(quit_[1], &byte, 1);
    SDL_WaitThread(thread_, nullptr);
    ::close(quit_[0]);
    ::close(quit_[1]);
}

int ReadableWake::watch(void* wake) {
    auto& self = *static_cast<ReadableWake*>(wake);
    pollfd fds[] = {{self.fd_, POLLIN, 0}, {self.quit_[0], POLLIN, 0}};
    // A signal handled on this thread ends the poll early; then it looks again.
    while (::poll(fds, 2, -1) < 0 && errno == EINTR) {
    }
    if (fds[0].revents != 0) {
        SDL_Event event{};
        event.type = SDL_USEREVENT; // the pump passes it by; waking is all it is for
        SDL_PushEvent(&event);
    }
    return 0;
}

} // namespace platform::sdl
