/*
 * Turns strings into textures and keeps them between frames. image rounds the size and packs the
 * colour into a key, entry finds or rasterises the texture for it, and font opens the typeface
 * once per pixel size. Each lookup marks what it touches as used; endFrame drops unmarked items
 * when a limit is passed, then clears the marks for the next frame. It therefore has to run after
 * the frame's drawing, as it may free images handed out in earlier frames.
 */
#include "sdl/TextPainter.hpp"

#include "engine/Assets.hpp"
#include "sdl/ScaledTextures.hpp"
#include "sdl/SpriteTexture.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace platform::sdl {

namespace {

// Enough for every label of a screen several times over.
constexpr std::size_t kCacheBytes = 4u << 20;
constexpr std::size_t kOpenFonts = 8;

std::uint8_t channel(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

} // namespace

TextPainter::TextPainter(SDL_Renderer* renderer, std::string fontPath,
                         std::function<SDL_RWops*()> openFont)
    : renderer_(renderer), fontPath_(std::move(fontPath)), openFont_(std::move(openFont)) {
    font(32); // a broken font stops the game now, not at its first label
}

TextPainter::~TextPainter() {
    for (auto& [key, e] : cache_) {
        SDL_DestroyTexture(e.texture);
        SDL_DestroyTexture(e.upsideDown.texture);
    }
    for (auto& [size, f] : fonts_) {
        TTF_CloseFont(f.font);
    }
}

TTF_Font* TextPainter::font(int pixelSize) {
    if (auto it = fonts_.find(pixelSize); it != fonts_.end()) {
        it->second.used = true;
        return it->second.font;
    }
    // The 1 hands the stream to SDL_ttf, which closes it with the font, or at once when opening
    // fails.
    TTF_Font* f = TTF_OpenFontRW(openFont_(), 1, pixelSize);
    if (!f) {
        throw AssetError(fontPath_, std::string("not a readable font (") + TTF_GetError() + ")");
    }
    TTF_SetFontWrappedAlign(f, TTF_WRAPPED_ALIGN_CENTER);
    fonts_.emplace(pixelSize, Font{f});
    return f;
}

TextPainter::Entry* TextPainter::entry(std::string_view text, int pixelSize, std::uint32_t rgb) {
    const auto key = std::tuple(std::string(text), pixelSize, rgb);
    if (auto it = cache_.find(key); it != cache_.end()) {
        it->second.used = true;
        return &it->second;
    }
    const SDL_Color colour{static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8),
                           static_cast<Uint8>(rgb), 255};
    // Wrap length 0 breaks lines only at newlines.
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended_Wrapped(font(pixelSize), std::string(text).c_str(), colour, 0);
    if (!surface) {
        return nullptr; // nothing drawable, e.g. only spaces
    }
    // In the window's byte order, for SDL's fast blending loops.
    const Uint32 format = pictureFormat(renderer_, false);
    if (surface->format->format != format) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, format, 0);
        SDL_FreeSurface(surface);
        surface = converted;
        if (!surface) {
            return nullptr;
        }
    }
    Entry e;
    e.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    e.width = surface->w;
    e.height = surface->h;
    SDL_FreeSurface(surface);
    if (!e.texture) {
        return nullptr;
    }
    SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    // Counted at 4 bytes a pixel, so a 300 by 40 label adds 48000; endFrame subtracts the same
    // product when it drops the entry.
    cacheBytes_ += static_cast<std::size_t>(e.width) * e.height * 4;
    return &cache_.emplace(key, e).first->second;
}

const TextPainter::Image* TextPainter::image(std::string_view text, float pixelHeight, Color color,
                                             float maxWidth, bool upsideDown) {
    // A label scaled (nearly) to nothing, as a title before it pops up, shows nothing.
    const int size = static_cast<int>(std::lround(pixelHeight));
    if (size < 2) {
        return nullptr;
    }
    // Alpha stays out of the key, so a fading label keeps using one texture.
    const std::uint32_t rgb = (std::uint32_t(channel(color.r)) << 16) |
                              (std::uint32_t(channel(color.g)) << 8) |
                              std::uint32_t(channel(color.b));
    Entry* e = entry(text, size, rgb);
    // The width at full size gives the scale: 400 pixels wide at size 40 with a limit of 300 gives
    // size 30, rounded down. Both sizes stay cached, as the full one is measured again on each
    // call.
    if (e && maxWidth > 0.0f && e->width > maxWidth) {
        const int fitting = static_cast<int>(size * maxWidth / e->width);
        if (fitting < 2) {
            return nullptr;
        }
        e = entry(text, fitting, rgb);
    }
    if (e && upsideDown) {
        if (!e->upsideDown.texture) {
            const Look turned{
                static_cast<SDL_RendererFlip>(SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL)};
            // Copies only the Image part, for its width and height, which a half turn leaves
            // unchanged; the next line replaces the texture pointer, so the two never share one.
            e->upsideDown = *e;
            e->upsideDown.texture = lookedCopy(renderer_, e->texture, e->width, e->height, turned);
            cacheBytes_ += static_cast<std::size_t>(e->width) * e->height * 4;
        }
        return e->upsideDown.texture ? &e->upsideDown : nullptr;
    }
    return e;
}

void TextPainter::endFrame() {
    if (cacheBytes_ > kCacheBytes) {
        // What this frame used stays even if the cache remains above the limit, so labels on
        // screen are not rasterised anew each frame.
        std::erase_if(cache_, [this](const auto& item) {
            const Entry& e = item.second;
            if (e.used) {
                return false;
            }
            SDL_DestroyTexture(e.texture);
            cacheBytes_ -= static_cast<std::size_t>(e.width) * e.height * 4;
            if (e.upsideDown.texture) {
                SDL_DestroyTexture(e.upsideDown.texture);
                cacheBytes_ -= static_cast<std::size_t>(e.width) * e.height * 4;
            }
            return true;
        });
    }
    // Closing a font leaves the textures made with it intact; a new string at that size opens it
    // again.
    if (fonts_.size() > kOpenFonts) {
        std::erase_if(fonts_, [](const auto& item) {
            if (item.second.used) {
                return false;
            }
            TTF_CloseFont(item.second.font);
            return true;
        });
    }
    // Cleared only after both sweeps, which read these marks; an item must be asked for again next
    // frame to count as used.
    for (auto& [key, e] : cache_) {
        e.used = false;
    }
    for (auto& [size, f] : fonts_) {
        f.used = false;
    }
}

} // namespace platform::sdl
