#pragma once

#include "net/Taps.hpp"

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace zarvo::net {

// What the relay holds of a match: the seed, the delay, how far each seat has said its input,
// and both seats' taps with the frames they apply at.
struct MatchLog {
    std::uint32_t seed = 0;
    int delay = kMinDelay;
    std::array<std::int64_t, 2> upto{kFirstPlayFrame - 1, kFirstPlayFrame - 1};
    std::vector<SeatTap> taps;
};

// How a replayed match came out.
struct MatchOutcome {
    // Whether the table ended within the frames both seats' inputs cover.
    bool ended = false;
    // 0 or 1; -1 when it did not end (or ended with no winner).
    int winner = -1;
    // The table's hash at the end of the last frame played.
    std::uint64_t hash = 0;
    // The frame the match ended in, else the last frame played.
    std::int64_t frames = 0;
};

// Replays a match's log headless, as fast as the machine goes: the engine's own online table
// (the two-player table's rules) dealt from the seed, both seats' taps applied at their frames in
// the fair order, up to the end of the match or the last frame both seats' inputs cover. The same
// log gives the same outcome on every machine; the relay's witness trusts this, never a device's
// claim. `assetDir` holds the game's assets (its card faces and sounds are loaded as on a device).
MatchOutcome replayMatch(const MatchLog& log, const std::filesystem::path& assetDir);

} // namespace zarvo::net
