#pragma once

#include "net/HashText.hpp"

#include <cstdint>

namespace zarvo {
class TableView;
}

namespace zarvo::net {

// A digest of the table alone, the same on any screen: each seat's row (card values, which face
// shows) and stack, the piles' top cards and side stacks, the referee's flags and the winner, and
// the frame. Layout, settings, sound and ads stay out: two devices of different shapes agree.
std::uint64_t matchHash(const TableView& table, std::int64_t frame);

} // namespace zarvo::net
