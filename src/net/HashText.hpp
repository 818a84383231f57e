#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace zarvo::net {

// "00ab…": 16 lower-case hex digits, as the wire carries a match hash.
std::string hashHex(std::uint64_t hash);
// Null for anything but 16 hex digits.
std::optional<std::uint64_t> parseHashHex(const std::string& text);

} // namespace zarvo::net
