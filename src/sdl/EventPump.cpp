#include "sdl/EventPump.hpp"

#include "engine/Engine.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

namespace platform::sdl {

namespace {

// Letters, digits, Backspace and Enter as the game reads typing; a held key repeats only Delete.
std::optional<platform::TypedKey> typedKey(const SDL_KeyboardEvent& key) {
    using Kind = platform::TypedKey::Kind;
    const SDL_Keycode sym = key.keysym.sym;
    if (sym == SDLK_BACKSPACE) {
        return platform::TypedKey{Kind::Delete, 0};
    }
    if (key.repeat) {
        return std::nullopt;
    }
    if (sym == SDLK_RETURN || sym == SDLK_KP_ENTER) {
        return platform::TypedKey{Kind::Enter, 0};
    }
    if (sym >= SDLK_a && sym <= SDLK_z) {
        return platform::TypedKey{Kind::Character, static_cast<char>('A' + (sym - SDLK_a))};
    }
    if (sym >= SDLK_0 && sym <= SDLK_9) {
        return platform::TypedKey{Kind::Character, static_cast<char>('0' + (sym - SDLK_0))};
    }
    if (sym >= SDLK_KP_1 && sym <= SDLK_KP_9) {
        return platform::TypedKey{Kind::Character, static_cast<char>('1' + (sym - SDLK_KP_1))};
    }
    if (sym == SDLK_KP_0) {
        return platform::TypedKey{Kind::Character, '0'};
    }
    return std::nullopt;
}

// The window systems on which SDL sleeps until an event comes. Elsewhere (Android, the dummy
// driver) SDL_WaitEventTimeout wakes every millisecond to poll.
bool sdlWaitsForEvents() {
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string_view name = driver ? driver : "";
    return name == "x11" || name == "wayland" || name == "windows" || name == "cocoa";
}

// Where SDL's own wait does not sleep, the waker's is the longest sleep: an event whose byte the
// waker read just before it was queued is seen by then at the latest.
constexpr int kLongestWakerSleepMs = 5000;

// SDL's timeouts are whole milliseconds; rounded up, so a wait for a deadline does not end
// just before it. Negative: no limit.
int timeoutMs(double seconds) {
    const double ms = std::ceil(seconds * 1000.0);
    return ms < static_cast<double>(std::numeric_limits<int>::max()) ? static_cast<int>(ms) : -1;
}

} // namespace

EventPump::EventPump(Engine& engine) : engine_(engine), waitsForEvents_(sdlWaitsForEvents()) {
    // Only presses and releases play; motion would wake a still screen for nothing, and so would
    // the sound devices SDL lists each time the game's sound starts.
    for (const Uint32 unused :
         {SDL_MOUSEMOTION, SDL_FINGERMOTION, SDL_AUDIODEVICEADDED, SDL_AUDIODEVICEREMOVED}) {
        SDL_EventState(unused, SDL_IGNORE);
    }
}

EventPump::~EventPump() = default;

void EventPump::poll() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        handle(event);
    }
}

void EventPump::wait(double seconds) {
    const int ms = timeoutMs(seconds);
    if (waitsForEvents_) {
        SDL_Event event;
        if (ms < 0 ? SDL_WaitEvent(&event) : SDL_WaitEventTimeout(&event, ms)) {
            handle(event);
        }
    } else {
        if (!waker_) {
            waker_ = std::make_unique<EventWaker>();
        }
        waker_->wait(ms < 0 ? kLongestWakerSleepMs : std::min(ms, kLongestWakerSleepMs));
    }
    poll();
}

std::optional<int> EventPump::fingerFor(std::int64_t sdlFinger, bool down) {
    if (auto it = fingers_.find(sdlFinger); it != fingers_.end()) {
        const int finger = it->second;
        if (!down) {
            fingers_.erase(it);
        }
        return finger;
    }
    if (!down) {
        return std::nullopt; // a finger that went down before the game was listening
    }
    const auto taken = [this](int f) {
        return std::any_of(fingers_.begin(), fingers_.end(),
                           [f](const auto& p) { return p.second == f; });
    };
    int finger = 1;
    while (taken(finger)) {
        ++finger;
    }
    fingers_.emplace(sdlFinger, finger);
    return finger;
}

void EventPump::pointer(int finger, bool down, Vec2 at) {
    if (down) {
        downs_.push_back(at);
    }
    engine_.pushPointer({finger, at, down ? PointerEvent::Phase::Down : PointerEvent::Phase::Up});
}

void EventPump::updateBackground(bool minimised, bool appInBackground, bool hidden) {
    const bool before = inBackground();
    minimised_ = minimised;
    appInBackground_ = appInBackground;
    hidden_ = hidden;
    if (inBackground() != before) {
        returned_ = returned_ || before;
        engine_.setInBackground(inBackground());
        redraw_ = true;
    }
}

void EventPump::handle(const SDL_Event& e) {
    const Screen& screen = engine_.screen();
    switch (e.type) {
    case SDL_QUIT:
        close_ = true;
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) {
            // With a logical size set, SDL already gives the mouse in logical pixels.
            pointer(kMouseFinger, e.type == SDL_MOUSEBUTTONDOWN,
                    {static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
        }
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
        // Fingers come normalised to the logical picture.
        if (const auto finger = fingerFor(e.tfinger.fingerId, e.type == SDL_FINGERDOWN)) {
            pointer(*finger, e.type == SDL_FINGERDOWN,
                    {e.tfinger.x * screen.width, e.tfinger.y * screen.height});
        }
        break;
    case SDL_KEYDOWN:
        if (!e.key.repeat && (e.key.keysym.scancode == SDL_SCANCODE_ESCAPE ||
                              e.key.keysym.scancode == SDL_SCANCODE_AC_BACK)) {
            engine_.pushBack();
        } else if (const auto key = typedKey(e.key)) {
            engine_.pushKey(*key);
        }
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        updateBackground(minimised_, true, hidden_);
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        updateBackground(minimised_, false, hidden_);
        break;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            updateBackground(true, appInBackground_, hidden_);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            updateBackground(false, appInBackground_, hidden_);
            break;
        case SDL_WINDOWEVENT_HIDDEN:
            updateBackground(minimised_, appInBackground_, true);
            break;
        case SDL_WINDOWEVENT_SHOWN:
            updateBackground(minimised_, appInBackground_, false);
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            redraw_ = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            engine_.setFocused(false);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            engine_.setFocused(true);
            break;
        case SDL_WINDOWEVENT_CLOSE:
            close_ = true;
            break;
        default:
            break;
        }
        break;
    default:
        break;
    }
}

} // namespace platform::sdl
