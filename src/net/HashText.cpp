/*
 * Writes a 64-bit hash as fixed-width hex text and reads it back, accepting capitals as well.
 */
#include "net/HashText.hpp"

#include <cstdio>

namespace zarvo::net {

std::string hashHex(std::uint64_t hash) {
    // Sixteen digits and the closing zero.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

std::optional<std::uint64_t> parseHashHex(const std::string& text) {
    if (text.size() != 16) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (const char c : text) {
        int digit = 0;
        if (c >= '0' && c <= '9') {
            digit = c - '0';
        } else if (c >= 'a' && c <= 'f') {
            digit = c - 'a' + 10;
        } else if (c >= 'A' && c <= 'F') {
            digit = c - 'A' + 10;
        } else {
            return std::nullopt;
        }
        // Each digit adds four bits at the bottom: 1 then f gives 1, then 31; sixteen digits fill
        // the 64 bits exactly.
        value = value << 4 | static_cast<std::uint64_t>(digit);
    }
    return value;
}

} // namespace zarvo::net
