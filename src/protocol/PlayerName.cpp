/*
 * Checks a name in one pass over its UTF-8 bytes, decoding each character and stopping at the
 * first that breaks the rule.
 */
#include "protocol/PlayerName.hpp"

namespace zarvo::protocol {

bool validPlayerName(std::string_view name) {
    if (name.empty() || name.front() == ' ' || name.back() == ' ') {
        return false;
    }
    std::size_t characters = 0;
    // `i` counts bytes and `characters` counts characters, so a two-byte letter uses up one place
    // of the limit.
    for (std::size_t i = 0; i < name.size(); ++characters) {
        const auto first = static_cast<unsigned char>(name[i]);
        unsigned codePoint = first;
        if (first >= 0x80) {
            // Latin-1 above 0x7F is two bytes in UTF-8: 110000xx 10xxxxxx.
            if ((first != 0xC2 && first != 0xC3) || i + 1 >= name.size()) {
                return false;
            }
            const auto second = static_cast<unsigned char>(name[i + 1]);
            if ((second & 0xC0) != 0x80) {
                return false;
            }
            // C3 A9 gives 3 << 6 = C0, plus 29, which is E9.
            codePoint = ((first & 0x03u) << 6) | (second & 0x3Fu);
            i += 2;
        } else {
            ++i;
        }
        const bool printable = (codePoint >= 0x20 && codePoint <= 0x7E) ||
                               (codePoint >= 0xA1 && codePoint <= 0xFF && codePoint != 0xAD);
        // Tested before the count goes up: the twelfth character sees 11 and passes, the
        // thirteenth sees 12.
        if (!printable || characters >= maxPlayerNameCharacters) {
            return false;
        }
    }
    return true;
}

} // namespace zarvo::protocol
