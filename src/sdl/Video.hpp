#pragma once

#include "engine/Camera.hpp"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;

namespace platform::sdl {

struct VideoOptions {
    Screen window{540, 960};
    bool fullscreen = false;
    // SDL's software renderer whatever the system has (otherwise chosen by chooseRenderer).
    bool software = false;
    // Draw at the display's own pixel density (a browser's devicePixelRatio): the game's pixels
    // are then the display's, not the window's.
    bool highDpi = false;
};

// A frame read back from the renderer, 8-bit RGBA rows from the top.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    const std::uint8_t* at(int x, int y) const {
        return &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    }
};

// The window and its renderer. The logical resolution is the window's own size in pixels, and
// follows it when the window changes (followWindow): no bars, no scaled-up picture.
class Video {
public:
    explicit Video(const VideoOptions& options);
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video();

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    // The logical resolution the game lays out for.
    const Screen& screen() const { return screen_; }
    // Takes the window's size now as the logical resolution; true when it changed.
    bool followWindow();

    // The display's refresh rate in frames per second (60 when it does not say).
    int refreshRate() const;
    void setVSync(bool on);
    void present();
    // What has been drawn since the last present, over the whole output.
    Picture readFrame() const;
    // Writes what has been drawn since the last present as a PNG.
    void saveScreenshot(const std::filesystem::path& file) const;

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    Screen screen_{0, 0};
    bool vsync_ = false;
};

} // namespace platform::sdl
