#pragma once

#include "engine/Assets.hpp"
#include "sdl/SoundMixer.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_RWops;
struct SDL_Surface;
struct SDL_Thread;

namespace platform::sdl {

struct SpriteTexture;

// Pictures become textures of the renderer (made once, described in a SpriteTexture), sounds
// samples in the mix format. Paths are relative to the asset folder; an empty folder means SDL's
// own asset root (the package's assets on Android, read through SDL_RWops). Every file is read
// whole into memory first, only when it is a regular file and within a bound fitting its kind, and
// SDL reads it from there. Pictures are PNGs and decode on worker threads: sprite() reads the size
// from the PNG header and refuses a picture larger than the renderer's largest texture (or 4096
// on a side) or one that would take all the pictures past their budget (kPictureBudgetBytes),
// and finishLoading() (before the next frame is drawn) turns the decoded pictures into
// textures. Sounds are WAVs, read whole when asked for, with or without an audio device.
class SdlAssets : public AssetLoader {
public:
    SdlAssets(SDL_Renderer* renderer, std::string root);
    SdlAssets(const SdlAssets&) = delete;
    SdlAssets& operator=(const SdlAssets&) = delete;
    ~SdlAssets() override;

    const Sprite& sprite(std::string_view path) override;
    const AudioClip& clip(std::string_view path) override;
    std::string text(std::string_view path, std::size_t maxBytes) override;

    // Waits for the pictures still decoding and makes their textures. Throws AssetError for a
    // picture that turned out broken.
    void finishLoading();

    // Opens a file of the asset folder for reading, for a reader that reads as it goes (a
    // font): its bytes stay in memory as long as the loader. Throws AssetError when the file is
    // missing or unreadable.
    SDL_RWops* open(std::string_view path);

private:
    // A picture decoding on a thread of SDL's (which, unlike other threads, SDL cleans up
    // after).
    struct Decoding {
        Sprite* sprite = nullptr;
        std::string file;
        int largest = 0;
        SDL_Surface* surface = nullptr; // nullptr when done: not decodable, the reason in `error`
        std::string error;
        SDL_Thread* thread = nullptr;
    };
    static int decode(void* decoding);
    // Reads a file of the asset folder whole. `bound` sees its first bytes and answers the
    // largest size the file may have, or throws AssetError for a file it refuses outright.
    std::string read(std::string_view path,
                     const std::function<std::size_t(std::string_view head)>& bound) const;
    // Waits for every picture still decoding and hands them over.
    std::vector<std::unique_ptr<Decoding>> waitForDecoders();
    void makeTexture(Sprite& sprite, SDL_Surface* surface);

    // A clip and the samples its handle points at.
    struct Sound {
        AudioClip clip;
        Samples samples;
    };

    SDL_Renderer* renderer_;
    std::string root_;
    std::map<std::string, std::unique_ptr<Sprite>, std::less<>> sprites_;
    // The sprites' textures; a sprite's `texture` points to its own.
    std::vector<std::unique_ptr<SpriteTexture>> pictures_;
    std::map<std::string, std::unique_ptr<Sound>, std::less<>> sounds_;
    std::vector<std::unique_ptr<Decoding>> decoding_;
    std::map<std::string, std::string, std::less<>> openFiles_;
    int largestPicture_;
    // The pictures taken so far, decoded: kept within kPictureBudgetBytes.
    std::uint64_t pictureBytes_ = 0;
};

} // namespace platform::sdl
