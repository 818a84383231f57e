#pragma once

#include "engine/Math.hpp"

#include <cstdint>
#include <random>
#include <vector>

namespace platform {
class Engine;
}

namespace zarvo::sim {

// A careless hand beside the playing bots: taps anywhere on the screen at any moment (the
// countdown, a renewal, a reshuffle, the result screen, a full-screen ad, a fade), bursts of up
// to five fingers at once, fingers held for a few frames and lifted elsewhere, double taps on
// whatever can be pressed, and Back now and then. It keeps to its own fingers, so the bots' taps
// still land.
class TapStorm {
public:
    // Per frame: how often a new gesture starts and how often Back is pressed.
    static constexpr double kGestureChance = 1.0 / 20.0;
    static constexpr double kBackChance = 1.0 / (60.0 * 300.0);
    static constexpr int kFirstFinger = 5;
    static constexpr int kFingers = 5;

    TapStorm(platform::Engine& engine, std::uint32_t seed);

    // Call after every frame; what it does reaches the game in the next one.
    void update();

private:
    struct HeldFinger {
        int finger;
        std::uint64_t liftAt;
        platform::Vec2 liftWhere;
    };

    void tapAnywhere(int shortestHold = 0);
    void burst();
    void doubleTapSomethingPressable();
    void pressBack();
    // A finger goes down now and lifts up to a few frames later (at the soonest after
    // `shortestHold`), mostly where it went down.
    void press(int finger, platform::Vec2 at, int shortestHold = 0);
    platform::Vec2 anywhere();
    int freeFinger() const;
    double unit();
    int below(int n);

    platform::Engine& engine_;
    std::mt19937 random_;
    std::vector<HeldFinger> held_;
};

} // namespace zarvo::sim
