#pragma once

#include <cstdint>

namespace platform {
class Engine;
}

namespace zarvo {
class TableView;
}

namespace zarvo::replay {

// A digest of everything a match is made of: every scene object's name, activity, transform,
// sprite, tap area, text and card, the referee's pile tops, the clock, the fade, the ad and the
// settings. Floats are rounded to 1/1000 first, so that Debug and Release builds of the same
// code agree.
// `table` is the loaded scene's table, if it has one.
std::uint64_t stateHash(platform::Engine& engine, const TableView* table);

} // namespace zarvo::replay
