/*
 * Loads assets by path below one root folder, reading just the header of a picture or sound.
 * sprite() and clip() look in their maps first, then open and check the file, and store only what
 * passed, so a failed path is tried again on the next call. text() reads the file anew each time.
 * References handed out last as long as the loader, since the maps hold pointers and nothing is
 * erased.
 */
#include "headless/HeadlessAssets.hpp"

#include "engine/PngHeader.hpp"
#include "system/RegularFile.hpp"

namespace platform::headless {

namespace {

// Opens a file of the asset folder as the game would: a regular file, or an AssetError.
RegularFile openAsset(const std::filesystem::path& root, std::string_view path) {
    RegularFile file = RegularFile::open(root / path);
    if (file.fault() == FileFault::missing) {
        throw AssetError(std::string(path), "missing or unreadable");
    }
    if (!file) {
        throw AssetError(std::string(path), file.reason());
    }
    return file;
}

} // namespace

const Sprite& HeadlessAssets::sprite(std::string_view path) {
    if (auto it = sprites_.find(path); it != sprites_.end()) {
        return *it->second;
    }
    const std::string head = openAsset(root_, path).head(kPngHeaderBytes);
    auto sprite = std::make_unique<Sprite>();
    sprite->name = std::string(path);
    if (!pngSize(head, sprite->widthPx, sprite->heightPx)) {
        throw AssetError(std::string(path), "not a PNG picture");
    }
    if (sprite->widthPx > kLargestPicturePx || sprite->heightPx > kLargestPicturePx) {
        throw AssetError(std::string(path),
                         tooLargeAPicture(sprite->widthPx, sprite->heightPx, kLargestPicturePx));
    }
    // Taken before the move empties the local pointer; the picture itself stays at its address.
    const Sprite& ref = *sprite;
    sprites_.emplace(std::string(path), std::move(sprite));
    return ref;
}

const AudioClip& HeadlessAssets::clip(std::string_view path) {
    if (auto it = clips_.find(path); it != clips_.end()) {
        return *it->second;
    }
    // The RIFF tag, a four-byte size and the WAVE tag at offset 8 make 12 bytes; a shorter file
    // fails the size test.
    const std::string bytes = openAsset(root_, path).head(12);
    // The game plays WAV only (the SDL backend reads each one whole).
    const bool wav =
        bytes.size() == 12 && bytes.compare(0, 4, "RIFF") == 0 && bytes.compare(8, 4, "WAVE") == 0;
    if (!wav) {
        throw AssetError(std::string(path), "not a WAV sound");
    }
    // Numbers start at 1 and do not repeat, as clips are never removed.
    auto clip = std::make_unique<AudioClip>(AudioClip{std::string(path), clips_.size() + 1});
    const AudioClip& ref = *clip;
    clips_.emplace(std::string(path), std::move(clip));
    return ref;
}

std::string HeadlessAssets::text(std::string_view path, std::size_t maxBytes) {
    RegularFile file = openAsset(root_, path);
    std::string bytes = file.readAll(maxBytes);
    // A read can fail after a good open, so the file is asked again.
    if (!file) {
        throw AssetError(std::string(path), file.reason());
    }
    return bytes;
}

} // namespace platform::headless
