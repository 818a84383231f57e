#include "sdl/Video.hpp"

#include "engine/PlayArea.hpp"
#include "sdl/RendererChoice.hpp"
#include "sdl/Runtime.hpp"
#include "system/OutputFile.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace platform::sdl {

namespace {

// SDL's renderer of that name on the window; nullptr when it cannot be had.
SDL_Renderer* createRenderer(SDL_Window* window, const std::string& driver) {
    if (driver.empty()) {
        return SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    }
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && driver == info.name) {
            return SDL_CreateRenderer(window, i, 0);
        }
    }
    return nullptr;
}

} // namespace

Video::Video(const VideoOptions& options) {
    const RendererPlan plan = chooseRenderer(gatherGraphicsFacts(), options.software);
    if (plan.plainFramebuffer) {
        // Without this SDL would show the software renderer's picture through a GL texture.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | plan.windowFlags;
    if (options.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    if (options.highDpi) {
        flags |= SDL_WINDOW_ALLOW_HIGHDPI;
    }
    window_ = SDL_CreateWindow("Zarvo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options.window.width, options.window.height, flags);
    if (!window_) {
        throw NoDisplayError(std::string("cannot open a window (") + SDL_GetError() +
                             "); run with --offscreen to play without a display");
    }
    // SDL batches a GL renderer's calls only when it chose the renderer itself; the painter
    // draws one call per item and wants them batched whoever chose.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    renderer_ = createRenderer(window_, plan.driver);
    if (!renderer_ && plan.driver != "software") {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer_ = createRenderer(window_, "software");
    }
    if (!renderer_) {
        const std::string why = SDL_GetError();
        SDL_DestroyWindow(window_);
        throw std::runtime_error("cannot create a renderer: " + why);
    }
    // A window gets the size it asked for, except where the system decides (a phone's screen).
    // Full screen on a desktop keeps the asked-for portrait picture and letterboxes it.
    // A window of another shape than a phone's shows the portrait table in its middle.
    SDL_GetRendererOutputSize(renderer_, &screen_.width, &screen_.height);
    if (options.fullscreen) {
        screen_ = options.window;
    }
    screen_ = portraitPicture(screen_);
    SDL_RenderSetLogicalSize(renderer_, screen_.width, screen_.height);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

Video::~Video() {
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
}

int Video::refreshRate() const {
    SDL_DisplayMode mode;
    if (SDL_GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate > 0) {
        return mode.refresh_rate;
    }
    return 60;
}

void Video::setVSync(bool on) {
    if (on != vsync_) {
        vsync_ = on;
        SDL_RenderSetVSync(renderer_, on ? 1 : 0); // unsupported by some renderers: harmless
    }
}

void Video::present() {
    SDL_RenderPresent(renderer_);
}

Picture Video::readFrame() const {
    // The whole output, letterbox bars included: how the letterboxed picture rounds to output
    // pixels is SDL's business, so read with the logical size switched off for a moment.
    Picture picture;
    SDL_GetRendererOutputSize(renderer_, &picture.width, &picture.height);
    picture.rgba.resize(static_cast<std::size_t>(picture.width) * picture.height * 4);
    SDL_RenderSetLogicalSize(renderer_, 0, 0);
    const int read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32,
                                          picture.rgba.data(), picture.width * 4);
    SDL_RenderSetLogicalSize(renderer_, screen_.width, screen_.height);
    if (read != 0) {
        throw std::runtime_error(std::string("cannot read the frame back: ") + SDL_GetError());
    }
    return picture;
}

void Video::saveScreenshot(const std::filesystem::path& file) const {
    Picture picture = readFrame();
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(picture.rgba.data(), picture.width, picture.height, 32,
                                           picture.width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    // Written through the game's own file, which is never a FIFO or a device: SDL's fopen would
    // wait for good on a FIFO nobody reads.
    platform::OutputFile out(file);
    if (out.notRegular()) {
        throw platform::FileRefused("cannot write the screenshot to " + file.string() + ": it " +
                                    out.reason());
    }
    if (!out) {
        throw std::runtime_error("cannot write " + file.string() + ": " + out.reason());
    }
    // A PNG is never much larger than the raw pixels.
    std::vector<unsigned char> png(picture.rgba.size() + 65536);
    std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> rw(
        SDL_RWFromMem(png.data(), static_cast<int>(png.size())), SDL_RWclose);
    if (!surface || !rw || IMG_SavePNG_RW(surface.get(), rw.get(), 0) != 0) {
        throw std::runtime_error("cannot write " + file.string() + ": " + IMG_GetError());
    }
    const auto size = static_cast<std::streamsize>(SDL_RWtell(rw.get()));
    if (!out.stream().write(reinterpret_cast<const char*>(png.data()), size) || !out.close()) {
        throw std::runtime_error("cannot write " + file.string() + ": " + out.reason());
    }
}

} // namespace platform::sdl
