/*
 * Turns text into rows of alpha values from 0 to 1, through one SDL_ttf font per point size.
 * render() gets its font from fontAt(), which opens each size once and keeps it until the
 * destructor. The lock covers opening and closing but not the lookup in fonts_, so threads must
 * not share one object.
 */
#include "sdl/FontGlyphs.hpp"

#include "engine/Assets.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

namespace platform::sdl {

std::mutex& freeTypeLock() {
    static std::mutex lock;
    return lock;
}

FontGlyphs::FontGlyphs(std::string name, std::string fontBytes)
    : name_(std::move(name)), bytes_(std::move(fontBytes)) {}

FontGlyphs::~FontGlyphs() {
    const std::lock_guard held(freeTypeLock());
    for (auto& [size, font] : fonts_) {
        TTF_CloseFont(font);
    }
}

TTF_Font* FontGlyphs::fontAt(int pointSize) {
    if (auto found = fonts_.find(pointSize); found != fonts_.end()) {
        return found->second;
    }
    const std::lock_guard held(freeTypeLock());
    // SDL reads bytes_ in place, so it must stay unchanged while any font is open; the 1 hands the
    // stream to SDL_ttf to close.
    TTF_Font* font = TTF_OpenFontRW(
        SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size())), 1, pointSize);
    if (!font) {
        throw AssetError(name_, std::string("not a readable font (") + TTF_GetError() + ")");
    }
    TTF_SetFontHinting(font, TTF_HINTING_NONE);
    fonts_.emplace(pointSize, font);
    return font;
}

art::GlyphImage FontGlyphs::render(const std::string& text, int pointSize) {
    art::GlyphImage out;
    SDL_Surface* rendered =
        TTF_RenderUTF8_Blended(fontAt(pointSize), text.c_str(), SDL_Color{255, 255, 255, 255});
    SDL_Surface* surface =
        rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    SDL_FreeSurface(rendered);
    // Failed rendering or conversion returns the image unfilled, without throwing.
    if (!surface) {
        return out;
    }
    out.width = surface->w;
    out.height = surface->h;
    out.alpha.resize(static_cast<std::size_t>(out.width) * out.height);
    SDL_LockSurface(surface);
    for (int y = 0; y < out.height; ++y) {
        // The pitch counts bytes and may include padding, hence the byte pointer.
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                            static_cast<std::size_t>(y) * surface->pitch);
        for (int x = 0; x < out.width; ++x) {
            // Alpha is the top byte: 0x80FFFFFF gives 128 / 255, about 0.5.
            out.alpha[static_cast<std::size_t>(y) * out.width + x] =
                static_cast<float>(row[x] >> 24) / 255.0f;
        }
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return out;
}

} // namespace platform::sdl
