// The words of a replay file as messages show them, and what may be a setting's name.
#include "replay/ReplayFile.hpp"

#include <charconv>

namespace zarvo::replay {

std::string hashText(std::uint64_t hash) {
    char buffer[17];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, hash, 16);
    const std::string digits(buffer, result.ptr);
    return std::string(16 - digits.size(), '0') + digits;
}

std::string printable(std::string_view word) {
    static constexpr char kHex[] = "0123456789abcdef";
    // Enough to recognise the word by; a message stays one short line.
    constexpr std::size_t kMostShown = 40;
    std::string out;
    for (const char c : word.substr(0, kMostShown)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x7f || c == '\\') {
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xf];
        } else {
            out += c;
        }
    }
    if (word.size() > kMostShown) {
        out += "...";
    }
    return out;
}

std::string quotedWord(std::string_view word) {
    return '\'' + printable(word) + '\'';
}

bool isSettingName(std::string_view name) {
    if (name.empty() || name.size() > 64) {
        return false;
    }
    for (const char c : name) {
        const bool fits = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                          (c >= '0' && c <= '9') || c == '_' || c == '.' || c == '-';
        if (!fits) {
            return false;
        }
    }
    return true;
}

} // namespace zarvo::replay
