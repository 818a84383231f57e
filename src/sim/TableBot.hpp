#pragma once

#include "engine/Math.hpp"
#include "table/TableView.hpp"

#include <cstdint>
#include <optional>
#include <random>

namespace platform {
class Engine;
}

namespace zarvo::sim {

// A simulated person in one seat of a table. It looks at the table, and a reaction time after a
// move has become possible it taps the screen where that card or the stack is, with its own
// finger, like a person would; now and then it taps a card that does not fit.
class TableBot {
public:
    static constexpr double kFastestReaction = 0.3;
    static constexpr double kSlowestReaction = 0.9;
    static constexpr double kWrongTapChance = 0.05;

    TableBot(platform::Engine& engine, const TableView& table, Seat seat, std::uint32_t seed,
             int finger = 0);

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
    const TableView& table_;
    Seat seat_;
    std::mt19937 random_;
    int finger_;
    std::optional<double> actAt_;
};

} // namespace zarvo::sim
