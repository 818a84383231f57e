#pragma once

#include "table/TableView.hpp"

#include <cstdint>
#include <optional>
#include <random>

namespace zarvo::net {

// A simulated person in one seat of a network match: it looks at its own device's table and, a
// reaction time after a move has become possible, taps that card or its stack, sent as an intent;
// now and then it taps a card that does not fit. Times count frames, as the match does.
class IntentBot {
public:
    static constexpr int kFastestReactionFrames = 18;
    static constexpr int kSlowestReactionFrames = 54;
    static constexpr double kWrongTapChance = 0.05;

    IntentBot(Seat seat, std::uint32_t seed);

    // Looks at the table before frame `frame` is stepped; the key it taps now, if any.
    std::optional<int> look(const TableView& table, std::int64_t frame);

private:
    std::optional<int> chooseKey(const TableView& table);
    double unit();

    Seat seat_;
    std::mt19937 random_;
    std::optional<std::int64_t> actAt_;
};

} // namespace zarvo::net
