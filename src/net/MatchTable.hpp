#pragma once

#include "net/Taps.hpp"
#include "scenes/LoadedTable.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Engine;
}

namespace zarvo::net {

// A network match's table on one engine: dealt from the match's seed and moved on in fixed
// steps, each with both seats' taps for its frame. Every device and the relay's witness step it
// alike, so equal taps give equal tables.
class MatchTable {
public:
    // Loads `scene` (a table of the two-player rules) at once, dealt from `seed`. The engine's
    // scenes are registered.
    MatchTable(platform::Engine& engine, std::uint32_t seed, const std::string& scene);
    MatchTable(const MatchTable&) = delete;
    MatchTable& operator=(const MatchTable&) = delete;

    // The next frame to step.
    std::int64_t frame() const { return frame_; }
    // Steps the next frame, first applying the seats' taps for it in the fair order.
    void step(std::vector<SeatTap> taps);

    // The table's hash at the end of the last frame stepped (0 before the first).
    std::uint64_t hash() const { return hash_; }
    // The match is over: the frame it ended in.
    std::optional<std::int64_t> endFrame() const { return endFrame_; }
    // 0 or 1 once over; -1 while it runs.
    int winner();
    // The table, once the first frame has been stepped.
    const TableView* view() { return table_.view(); }

private:
    platform::Engine& engine_;
    LoadedTable table_;
    std::int64_t frame_ = 0;
    std::uint64_t hash_ = 0;
    std::optional<std::int64_t> endFrame_;
};

} // namespace zarvo::net
