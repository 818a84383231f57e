#pragma once

// What the relay keeps of a match while it runs, and what its witness makes of it. Nothing of it
// outlives the match's room.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zarvo::relay {

struct LoggedTap {
    int seat = 0;
    int frame = 0; // the frame it applies at
    int slot = 0;  // 0..4 a row slot, 5 the draw stack
};

struct MatchLog {
    std::uint32_t seed = 0;
    int delay = 0;                   // 0 until chosen
    std::vector<LoggedTap> taps;     // each seat's in its own frame order
    std::array<int, 2> upto{-1, -1}; // each seat has no other input up to these frames
};

struct WitnessedResult {
    int winner = -1;  // -1 a draw
    std::string hash; // 16 hex digits
    int frames = 0;
};

// Replays a log headless from its seed; nothing while the log does not reach the match's end.
// Runs away from the relay's network thread, so it must not touch the relay.
using Witness = std::function<std::optional<WitnessedResult>(const MatchLog&)>;

} // namespace zarvo::relay
