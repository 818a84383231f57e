/*
 * Feeds random taps and Back presses to the engine, driven by one update() per frame, which lifts
 * the held fingers that are due, then may press Back, then may start a gesture. press() lifts at
 * once or files the finger in held_, and freeFinger() reads that list, so a new gesture never
 * takes a finger that is still down. One generator serves every choice, so an added or reordered
 * draw changes all that follows for the same seed.
 */
#include "sim/TapStorm.hpp"

#include "cards/GameNames.hpp"
#include "engine/BoxCollider2D.hpp"
#include "engine/Canvas.hpp"
#include "engine/Engine.hpp"
#include "engine/Scene.hpp"

#include <algorithm>

namespace zarvo::sim {

namespace {

constexpr int kLongestHoldFrames = 12;
// How far a held finger may wander before it lifts, in screen pixels.
constexpr float kWander = 40.0f;

} // namespace

TapStorm::TapStorm(platform::Engine& engine, std::uint32_t seed) : engine_(engine), random_(seed) {}

double TapStorm::unit() {
    // Our own draw: the standard distributions differ between standard libraries.
    return static_cast<double>(random_()) / 4294967296.0;
}

// A whole number from 0 to n - 1 for a positive n: with n = 5, a draw of 0.99 gives 4.95, cut to
// 4.
int TapStorm::below(int n) {
    return static_cast<int>(unit() * n);
}

platform::Vec2 TapStorm::anywhere() {
    const platform::Screen& screen = engine_.screen();
    // Values in braces are evaluated left to right, so x takes its draw before y with every
    // compiler.
    return {static_cast<float>(unit() * screen.width), static_cast<float>(unit() * screen.height)};
}

// Gives -1 when all the storm's fingers are held; callers then drop the tap.
int TapStorm::freeFinger() const {
    for (int f = kFirstFinger; f < kFirstFinger + kFingers; ++f) {
        const bool busy = std::any_of(held_.begin(), held_.end(),
                                      [f](const HeldFinger& h) { return h.finger == f; });
        if (!busy) {
            return f;
        }
    }
    return -1;
}

void TapStorm::update() {
    const std::uint64_t frame = engine_.frameCount();
    for (auto it = held_.begin(); it != held_.end();) {
        // Lifting comes before new gestures, so a finger released here can go down again in this
        // same call, with its events in the right order.
        if (frame >= it->liftAt) {
            engine_.pushPointer({it->finger, it->liftWhere, platform::PointerEvent::Phase::Up});
            it = held_.erase(it);
        } else {
            ++it;
        }
    }
    // One chance in 18000 per frame: at 60 frames a second, about once in five minutes.
    if (unit() < kBackChance) {
        pressBack();
    }
    if (unit() >= kGestureChance) {
        return;
    }
    const double kind = unit();
    // Six gestures in ten are single taps, two are bursts and two are double taps.
    if (kind < 0.6) {
        tapAnywhere();
    } else if (kind < 0.8) {
        burst();
    } else {
        doubleTapSomethingPressable();
    }
}

void TapStorm::press(int finger, platform::Vec2 at, int shortestHold) {
    engine_.pushPointer({finger, at, platform::PointerEvent::Phase::Down});
    // Both ends are included: a shortest hold of 1 gives 1 + below(12), so 1 to 12 frames.
    const int hold = shortestHold + below(kLongestHoldFrames + 1 - shortestHold);
    platform::Vec2 lift = at;
    // One lift in four lands elsewhere, up to kWander away on each axis.
    if (unit() < 0.25) {
        lift += platform::Vec2{static_cast<float>((unit() * 2.0 - 1.0) * kWander),
                               static_cast<float>((unit() * 2.0 - 1.0) * kWander)};
    }
    // Never enters held_, so the finger is free again at once.
    if (hold == 0) {
        engine_.pushPointer({finger, lift, platform::PointerEvent::Phase::Up});
        return;
    }
    held_.push_back({finger, engine_.frameCount() + static_cast<std::uint64_t>(hold), lift});
}

void TapStorm::tapAnywhere(int shortestHold) {
    if (const int finger = freeFinger(); finger >= 0) {
        press(finger, anywhere(), shortestHold);
    }
}

void TapStorm::burst() {
    // 2 + below(4) gives two to five fingers; fewer go down when some are still held.
    const int fingers = 2 + below(kFingers - 1);
    // Held at least into the next frame, so that every finger of the burst is down at once.
    for (int i = 0; i < fingers; ++i) {
        tapAnywhere(1);
    }
}

void TapStorm::doubleTapSomethingPressable() {
    platform::Scene* scene = engine_.scene();
    const int finger = freeFinger();
    if (!scene || finger < 0) {
        return;
    }
    std::vector<platform::Vec2> pressable;
    for (const auto& o : scene->objects()) {
        if (!o->activeInHierarchy()) {
            continue;
        }
        const auto* collider = o->getComponent<platform::BoxCollider2D>();
        const auto* button = o->getComponent<platform::Button>();
        if ((collider && collider->enabled) || (button && button->interactable)) {
            const platform::Vec3 at = o->position();
            pressable.push_back(engine_.worldToScreen({at.x, at.y}));
        }
    }
    if (pressable.empty()) {
        return;
    }
    const platform::Vec2 at =
        pressable[static_cast<std::size_t>(below(static_cast<int>(pressable.size())))];
    // Both taps in one frame, or the second a frame or two after the first.
    engine_.pushPointer({finger, at, platform::PointerEvent::Phase::Down});
    // Lifted before the second tap, so that the same finger can make both.
    engine_.pushPointer({finger, at, platform::PointerEvent::Phase::Up});
    if (unit() < 0.5) {
        engine_.pushPointer({finger, at, platform::PointerEvent::Phase::Down});
        engine_.pushPointer({finger, at, platform::PointerEvent::Phase::Up});
    } else {
        press(finger, at);
    }
}

void TapStorm::pressBack() {
    // Back on the bare menu closes the app; that ends the run rather than testing it.
    platform::Scene* scene = engine_.scene();
    if (scene && scene->name() == kMainMenu) {
        const platform::SceneObject* close = scene->find(objects::kCloseButton);
        const auto* button = close ? close->getComponent<platform::Button>() : nullptr;
        // On the menu, Back goes out only while a close button can be pressed.
        if (!button || !button->interactable) {
            return;
        }
    }
    engine_.pushBack();
}

} // namespace zarvo::sim
