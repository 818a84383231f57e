#pragma once

#include "table/TableView.hpp"

#include <cstddef>
#include <cstdint>
#include <random>

namespace platform {
class Engine;
}

namespace zarvo::sim {

// A script in one seat that races without looking: it taps the five row cards and then the
// draw stack in turn, again and again, reading no card. It measures what blind speed earns at
// the table.
class BlindTapper {
public:
    // About four taps a second, each gap 0.15 to 0.35 s as a hand's rhythm wavers (a metronome
    // would keep hitting the same places of a row locked for a set time).
    static constexpr double kShortestGap = 0.15;
    static constexpr double kLongestGap = 0.35;

    BlindTapper(platform::Engine& engine, const TableView& table, Seat seat, std::uint32_t seed,
                int finger = 0);

    // Call after every frame.
    void update();

private:
    platform::Engine& engine_;
    const TableView& table_;
    Seat seat_;
    std::mt19937 random_;
    int finger_;
    // Slots 0 to 4, then 5 for the stack.
    std::size_t next_ = 0;
    double tapAt_ = 0.0;
};

} // namespace zarvo::sim
