/*
 * Draws room codes, seat tokens and match seeds from the kernel's random source through one
 * helper, fill(), which delivers every byte asked for or throws. Codes typed by a player are
 * brought to the same form as the generated ones, so the two can be compared as plain strings.
 */
#include "relay/OsRandom.hpp"

#include <sys/random.h>

#include <array>
#include <cerrno>
#include <cstddef>
#include <stdexcept>

namespace zarvo::relay {
namespace {

constexpr std::string_view crockford = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr std::size_t codeLength = 10;

void fill(void* bytes, std::size_t size) {
    auto* out = static_cast<unsigned char*>(bytes);
    while (size > 0) {
        const ssize_t got = ::getrandom(out, size, 0);
        if (got < 0) {
            // A signal interrupted the call before it gave any bytes, so it is simply repeated.
            if (errno == EINTR) {
                continue;
            }
            throw std::runtime_error("the system's random source failed");
        }
        // A call may return fewer bytes than asked; the loop goes on behind those already written.
        out += got;
        size -= static_cast<std::size_t>(got);
    }
}

} // namespace

std::string newRoomCode() {
    std::uint64_t bits = 0;
    fill(&bits, sizeof bits);
    std::string code;
    for (std::size_t i = 0; i < codeLength; ++i) {
        // The alphabet has 32 characters, so 5 bits pick one evenly. Ten of them use 50 of the 64
        // bits.
        code += crockford[bits & 31u];
        bits >>= 5;
    }
    return code;
}

std::string newSeatToken() {
    std::array<unsigned char, 16> bytes{};
    fill(bytes.data(), bytes.size());
    constexpr std::string_view hex = "0123456789abcdef";
    std::string token;
    for (unsigned char b : bytes) {
        token += hex[b >> 4];
        token += hex[b & 15u];
    }
    return token;
}

std::uint32_t newMatchSeed() {
    std::uint32_t seed = 0;
    fill(&seed, sizeof seed);
    return seed;
}

std::string normalisedRoomCode(std::string_view typed) {
    std::string code;
    for (char c : typed) {
        if (c == '-' || c == ' ') {
            continue;
        }
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
        // These letters are not in the alphabet and are read as the digits they resemble. Capitals
        // come first, so a typed "l" becomes "L" and then "1".
        if (c == 'I' || c == 'L') {
            c = '1';
        } else if (c == 'O') {
            c = '0';
        }
        // An eleventh character refuses the whole code instead of being cut off.
        if (crockford.find(c) == std::string_view::npos || code.size() == codeLength) {
            return {};
        }
        code += c;
    }
    return code.size() == codeLength ? code : std::string{};
}

} // namespace zarvo::relay
