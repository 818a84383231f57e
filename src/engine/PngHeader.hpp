#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// The signature and the IHDR chunk: all a picture's size needs.
constexpr std::size_t kPngHeaderBytes = 24;

// A PNG's size from its header, so that it can be checked, and a scene laid out with it, before
// the picture is decoded. False when the bytes do not start a PNG with a size.
inline bool pngSize(std::string_view head, int& width, int& height) {
    static constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
    if (head.size() < kPngHeaderBytes || head.substr(0, 8) != kSignature ||
        head.substr(12, 4) != "IHDR") {
        return false;
    }
    const auto be31 = [&](std::size_t at) {
        // PNG sizes are at most 2^31 - 1: the top bit set is no size at all.
        const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(head[at + i]); };
        if (byte(0) & 0x80) {
            return 0;
        }
        return static_cast<int>((unsigned(byte(0)) << 24) | (unsigned(byte(1)) << 16) |
                                (unsigned(byte(2)) << 8) | unsigned(byte(3)));
    };
    width = be31(16);
    height = be31(20);
    return width > 0 && height > 0;
}

// Why a picture of this size is refused, where `largest` is the most either side may have.
inline std::string tooLargeAPicture(int width, int height, int largest) {
    return "a picture of " + std::to_string(width) + " x " + std::to_string(height) +
           " pixels, larger than the " + std::to_string(largest) + " x " + std::to_string(largest) +
           " the game draws";
}

} // namespace platform
