/*
 * Serves pictures, sounds and texts from files under a root folder without decoding pixels or
 * samples. Sprites and clips are checked by their header bytes alone and cached by path, so a
 * repeated request returns the same object. A failure throws AssetError before anything is cached,
 * and the next request reads the file again.
 */
#include "platform/headless/HeadlessAssets.hpp"

#include <array>
#include <cstring>
#include <fstream>
#include <sstream>

namespace platform::headless {

namespace {

std::string readBytes(const std::filesystem::path& file, std::size_t limit) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return {};
    }
    std::string bytes(limit, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(limit));
    // A file shorter than the limit yields just the bytes it has; a missing and an empty file both
    // yield an empty string.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

// Each byte goes through uint8_t because a signed char of 0x80 or more would spread its sign over
// the higher bits. Bytes 00 00 01 2C give 300.
std::uint32_t bigEndian32(const std::string& b, std::size_t at) {
    return (std::uint32_t(std::uint8_t(b[at])) << 24) |
           (std::uint32_t(std::uint8_t(b[at + 1])) << 16) |
           (std::uint32_t(std::uint8_t(b[at + 2])) << 8) | std::uint32_t(std::uint8_t(b[at + 3]));
}

} // namespace

const Sprite& HeadlessAssets::sprite(std::string_view path) {
    if (auto it = sprites_.find(path); it != sprites_.end()) {
        return *it->second;
    }
    // In a PNG, 24 bytes cover the 8-byte signature, the first chunk's length and type (IHDR at
    // 12), then the width at 16 and the height at 20.
    const std::string bytes = readBytes(root_ / path, 24);
    static constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";
    if (bytes.empty()) {
        throw AssetError(std::string(path), "missing or unreadable");
    }
    if (bytes.size() < 24 || std::memcmp(bytes.data(), kSignature, 8) != 0 ||
        bytes.compare(12, 4, "IHDR") != 0) {
        throw AssetError(std::string(path), "not a PNG picture");
    }
    auto sprite = std::make_unique<Sprite>();
    sprite->name = std::string(path);
    sprite->widthPx = static_cast<int>(bigEndian32(bytes, 16));
    sprite->heightPx = static_cast<int>(bigEndian32(bytes, 20));
    // A size of 2^31 or more turns negative in the cast and is refused here along with zero.
    if (sprite->widthPx <= 0 || sprite->heightPx <= 0) {
        throw AssetError(std::string(path), "picture has no size");
    }
    const Sprite& ref = *sprite;
    sprites_.emplace(std::string(path), std::move(sprite));
    return ref;
}

const AudioClip& HeadlessAssets::clip(std::string_view path) {
    if (auto it = clips_.find(path); it != clips_.end()) {
        return *it->second;
    }
    const std::string bytes = readBytes(root_ / path, 12);
    if (bytes.empty()) {
        throw AssetError(std::string(path), "missing or unreadable");
    }
    // The game plays WAV only (the SDL backend reads each one whole).
    const bool wav =
        bytes.size() == 12 && bytes.compare(0, 4, "RIFF") == 0 && bytes.compare(8, 4, "WAVE") == 0;
    if (!wav) {
        throw AssetError(std::string(path), "not a WAV sound");
    }
    // Handles count from 1 in loading order, so no clip gets 0.
    auto clip = std::make_unique<AudioClip>(AudioClip{std::string(path), clips_.size() + 1});
    const AudioClip& ref = *clip;
    clips_.emplace(std::string(path), std::move(clip));
    return ref;
}

// Reads the file anew on each call, and an empty file gives an empty string instead of an error.
std::string HeadlessAssets::text(std::string_view path) {
    std::ifstream in(root_ / path, std::ios::binary);
    if (!in) {
        throw AssetError(std::string(path), "missing or unreadable");
    }
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace platform::headless
