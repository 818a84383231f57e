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
    // A picture a later scene will ask for (the match's faces, while the menu shows): a loader
    // that makes some pictures slowly may make it ahead, between frames. One that makes every
    // picture at once when asked has nothing to do ahead.
    virtual void expect(std::string_view path) { (void)path; }
    // How wide, in pixels of the screen, `path` is shown (a card face on this screen's table),
    // told before the picture is asked for or expected: a loader that draws the picture itself
    // may draw it that large, sharper than its own size scaled up. Its sprite's bounds stay as
    // at its own size.
    virtual void showsAt(std::string_view path, int widthPx) {
        (void)path;
        (void)widthPx;
    }
    virtual const AudioClip& clip(std::string_view path) = 0;
    // A data file read whole; refused when it is larger than maxBytes.
    virtual std::string text(std::string_view path, std::size_t maxBytes) = 0;
};

} // namespace platform
