#pragma once

// Room codes, seat tokens and match seeds, all from the operating system's random source: a code
// or token a client could guess would let it into someone else's match.
#include <cstdint>
#include <string>
#include <string_view>

namespace zarvo::relay {

// 10 Crockford base32 characters: 50 random bits.
std::string newRoomCode();
// 128 random bits as 32 lowercase hex digits.
std::string newSeatToken();
std::uint32_t newMatchSeed();

// A code as a person may type it (lowercase, with dashes or spaces, I/L for 1, O for 0) in the
// form newRoomCode() writes; empty when it cannot be one.
std::string normalisedRoomCode(std::string_view typed);

} // namespace zarvo::relay
