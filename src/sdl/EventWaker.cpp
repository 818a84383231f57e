#include "sdl/EventWaker.hpp"

#include <SDL.h>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

namespace platform::sdl {

EventWaker::EventWaker() {
    int ends[2];
    if (::pipe(ends) != 0) {
        throw std::runtime_error(std::string("cannot make a pipe to wait for events: ") +
                                 std::strerror(errno));
    }
    readEnd_ = ends[0];
    writeEnd_ = ends[1];
    // Neither end may block: the watch runs on whichever thread queues an event, and a full pipe
    // already says what one more byte would.
    for (const int fd : ends) {
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
    SDL_AddEventWatch(&EventWaker::onEvent, this);
}

EventWaker::~EventWaker() {
    SDL_DelEventWatch(&EventWaker::onEvent, this);
    ::close(readEnd_);
    ::close(writeEnd_);
}

int EventWaker::onEvent(void* waker, SDL_Event* event) {
    // SDL calls the watch for events it then drops: the marker each poll of the queue puts in
    // (SDL_POLLSENTINEL), and the kinds the game switched off. They wake nothing.
    if (event->type == SDL_POLLSENTINEL || SDL_EventState(event->type, SDL_QUERY) == SDL_IGNORE) {
        return 1;
    }
    const char byte = 1;
    [[maybe_unused]] const ssize_t written =
        ::write(static_cast<EventWaker*>(waker)->writeEnd_, &byte, 1);
    return 1;
}

bool EventWaker::drain() {
    bool any = false;
    char bytes[64];
    while (::read(readEnd_, bytes, sizeof bytes) > 0) {
        any = true;
    }
    return any;
}

void EventWaker::wait(int milliseconds) {
    // SDL calls the watch just before it queues the event. A byte read here may belong to an
    // event another thread is queueing right now, so it ends the wait as well: the caller looks
    // at the queue again before it sleeps.
    if (drain()) {
        return;
    }
    SDL_PumpEvents();
    if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) {
        return;
    }
    pollfd fd{readEnd_, POLLIN, 0};
    ::poll(&fd, 1, milliseconds); // a signal returns early with EINTR, as it should
}

} // namespace platform::sdl
