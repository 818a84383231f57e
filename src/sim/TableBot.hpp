#pragma once

#include "platform/Math.hpp"

#include <cstdint>
#include <optional>
#include <random>

namespace platform {
class Engine;
}

namespace zarvo {

class Game_Controller;
class Player_Place_Controller;

namespace sim {

// A simulated person in the human's seat. It looks at the table, and a reaction time after a
// move has become possible it taps the screen where that card or the stack is, like a finger
// would; now and then it taps a card that does not fit.
class TableBot {
public:
    static constexpr double kFastestReaction = 0.3;
    static constexpr double kSlowestReaction = 0.9;
    static constexpr double kWrongTapChance = 0.05;

    TableBot(platform::Engine& engine, Game_Controller& referee, Player_Place_Controller& row,
             std::uint32_t seed);

    // Looks at the table once; call after every frame.
    void update();

private:
    // What a person would tap now, if anything: a fitting card, else the stack when a slot is
    // free.
    std::optional<platform::Vec3> chooseTarget();
    void tapAt(platform::Vec3 world);
    double reaction();
    double unit();

    platform::Engine& engine_;
    Game_Controller& referee_;
    Player_Place_Controller& row_;
    std::mt19937 random_;
    std::optional<double> actAt_;
};

} // namespace sim
} // namespace zarvo
