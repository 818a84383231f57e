#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace zarvo {
class TableView;
}

namespace zarvo::net {

// A digest of the table alone, the same on any screen: each seat's row (card values, which face
// shows) and stack, the piles' top cards and side stacks, the referee's flags and the winner, and
// the frame. Layout, settings, sound and ads stay out: two devices of different shapes agree.
std::uint64_t matchHash(const TableView& table, std::int64_t frame);

// "00ab…": 16 lower-case hex digits, as the wire carries a hash.
std::string hashHex(std::uint64_t hash);
// Null for anything but 16 hex digits.
std::optional<std::uint64_t> parseHashHex(const std::string& text);

} // namespace zarvo::net
