#pragma once

// The short name this device's player goes by online (--name, the page's ?name=), and the
// opponent's as the relay passes it on: shown on a person's screen, so only what the game's font
// draws gets through. The relay holds names to the same rule (relay/PlayerName.hpp).
#include <cstddef>
#include <string_view>

namespace zarvo::net {

inline constexpr std::size_t maxPlayerNameCharacters = 12;

// True for 1 to 12 characters of UTF-8, each a printable one of Latin-1 (U+0020..U+007E,
// U+00A1..U+00FF but the soft hyphen), neither first nor last a space.
bool validPlayerName(std::string_view name);

} // namespace zarvo::net
