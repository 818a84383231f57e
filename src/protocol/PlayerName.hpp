#pragma once

// The short name a device gives its player on the way into a room (--name, the page's ?name=),
// shown on the other device: outside input that reaches another person's screen, so only what
// the game's font draws gets through. The relay refuses a name that breaks the rule, and the
// device shows none that does.
#include <cstddef>
#include <string_view>

namespace zarvo::protocol {

inline constexpr std::size_t maxPlayerNameCharacters = 12;

// True for 1 to 12 characters of UTF-8, each a printable one of Latin-1 (U+0020..U+007E,
// U+00A1..U+00FF but the soft hyphen), neither first nor last a space: no control bytes, no
// invisible or look-alike padding, nothing the font cannot draw.
bool validPlayerName(std::string_view name);

} // namespace zarvo::protocol
