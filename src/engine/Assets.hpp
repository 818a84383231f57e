#pragma once

#include "engine/Audio.hpp"
#include "engine/Sprite.hpp"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

// A picture, sound or data file that is missing or cannot be read. The game stops with a
// message that names the file.
class AssetError : public std::runtime_error {
public:
    AssetError(std::string path, const std::string& why)
        : std::runtime_error(path + ": " + why), path_(std::move(path)) {}
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// No picture of the game is larger on either side: its pixels alone would take 64 MB. Larger
// ones are refused from their header, before they are decoded.
constexpr int kLargestPicturePx = 4096;

// All the pictures one game loads, decoded at four bytes a pixel, stay within 128 MiB: the
// game's own take 34 MiB. A picture that would pass the budget is refused from its header.
constexpr std::uint64_t kPictureBudgetBytes = std::uint64_t{128} << 20;

// Loads assets by their path relative to the asset folder. Loaded assets live as long as the
// loader, so scenes hold plain pointers to them.
class AssetLoader {
public:
    virtual ~AssetLoader() = default;
    virtual const Sprite& sprite(std::string_view path) = 0;
    virtual const AudioClip& clip(std::string_view path) = 0;
    // A data file read whole; refused when it is larger than maxBytes.
    virtual std::string text(std::string_view path, std::size_t maxBytes) = 0;
};

} // namespace platform
