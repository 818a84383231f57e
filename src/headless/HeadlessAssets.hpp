#pragma once

#include "engine/Assets.hpp"

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace platform::headless {

// Assets without a GPU or a mixer: a picture is its size (read from the PNG header), a sound
// its name (the WAV header is checked). Missing or broken files fail as they would in the game.
class HeadlessAssets : public AssetLoader {
public:
    explicit HeadlessAssets(std::filesystem::path root) : root_(std::move(root)) {}

    const Sprite& sprite(std::string_view path) override;
    const AudioClip& clip(std::string_view path) override;
    std::string text(std::string_view path, std::size_t maxBytes) override;

private:
    std::filesystem::path root_;
    std::map<std::string, std::unique_ptr<Sprite>, std::less<>> sprites_;
    std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> clips_;
};

} // namespace platform::headless
