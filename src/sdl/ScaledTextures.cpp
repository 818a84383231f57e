#include "sdl/ScaledTextures.hpp"

#include <SDL.h>

namespace platform::sdl {

namespace {

// Larger than this the copy is not made: a sprite blown up far past the screen is rare, and its
// copy would hold more memory than the screen.
constexpr long kMaxCopyPixels = 4096L * 4096L;
// The turn under which a picture's halvings are kept among its copies: no copy is turned so.
constexpr int kHalving = -1;

std::uint32_t packed(SDL_Color c) {
    return (std::uint32_t(c.r) << 24) | (std::uint32_t(c.g) << 16) | (std::uint32_t(c.b) << 8) |
           c.a;
}

// A band of a w × h picture where it lands once the picture is turned over.
PixelRect turned(const PixelRect& band, int w, int h, SDL_RendererFlip flip) {
    if (band.empty()) {
        return band;
    }
    PixelRect r = band;
    if (flip & SDL_FLIP_HORIZONTAL) {
        r.x = w - band.right();
    }
    if (flip & SDL_FLIP_VERTICAL) {
        r.y = h - band.bottom();
    }
    return r;
}

} // namespace

bool Look::plain() const {
    return flip == SDL_FLIP_NONE && packed(tint) == 0xffffffffu;
}

SDL_Texture* lookedCopy(SDL_Renderer* renderer, SDL_Texture* from, int w, int h, const Look& look) {
    Uint32 format = 0;
    if (SDL_QueryTexture(from, &format, nullptr, nullptr, nullptr) != 0) {
        return nullptr;
    }
    if (look.tint.a < 255) {
        // An opaque picture's format has no alpha to hold the fade in.
        format = pictureFormat(renderer, false);
    }
    SDL_Texture* copy = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!copy) {
        return nullptr;
    }
    // Unblended: the copy holds the picture's pixels times the tint, alpha included.
    SDL_SetTextureBlendMode(from, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(from, look.tint.r, look.tint.g, look.tint.b);
    SDL_SetTextureAlphaMod(from, look.tint.a);
    SDL_Texture* before = SDL_GetRenderTarget(renderer);
    const SDL_Rect all{0, 0, w, h};
    const bool made = SDL_SetRenderTarget(renderer, copy) == 0 &&
                      SDL_RenderCopyEx(renderer, from, &all, &all, 0.0, nullptr, look.flip) == 0;
    SDL_SetRenderTarget(renderer, before);
    SDL_SetTextureColorMod(from, 255, 255, 255);
    SDL_SetTextureAlphaMod(from, 255);
    if (!made) {
        SDL_DestroyTexture(copy);
        return nullptr;
    }
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    return copy;
}

ScaledTextures::ScaledTextures(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_AddEventWatch(&ScaledTextures::watchEvents, this);
}

ScaledTextures::~ScaledTextures() {
    SDL_DelEventWatch(&ScaledTextures::watchEvents, this);
    forgetAll();
}

int ScaledTextures::watchEvents(void* self, SDL_Event* event) {
    if (event->type == SDL_RENDER_TARGETS_RESET || event->type == SDL_RENDER_DEVICE_RESET) {
        static_cast<ScaledTextures*>(self)->lost_ = true;
    }
    return 0;
}

void ScaledTextures::forgetAll() {
    for (auto& [key, copy] : copies_) {
        SDL_DestroyTexture(copy.scaled.texture);
    }
    copies_.clear();
    asked_.clear();
}

SDL_Texture* ScaledTextures::target(Uint32 format, int w, int h) {
    return SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, w, h);
}

bool ScaledTextures::copyInto(SDL_Texture* from, SDL_Texture* to, const SDL_Rect* where) {
    // The pixels as they are, alpha included.
    SDL_SetTextureBlendMode(from, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(from, 255, 255, 255);
    SDL_SetTextureAlphaMod(from, 255);
    SDL_Texture* before = SDL_GetRenderTarget(renderer_);
    bool made = SDL_SetRenderTarget(renderer_, to) == 0;
    if (made && where) {
        // Round a picture drawn inside its copy: transparent.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        made = SDL_RenderClear(renderer_) == 0;
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
    made = made && SDL_RenderCopy(renderer_, from, nullptr, where) == 0;
    SDL_SetRenderTarget(renderer_, before);
    return made;
}

SDL_Texture* ScaledTextures::make(const SpriteTexture& picture, int w, int h, bool bordered) {
    Uint32 format = 0;
    if (SDL_QueryTexture(picture.texture, &format, nullptr, nullptr, nullptr) != 0) {
        return nullptr;
    }
    // A linear filter reads two by two pixels: shrunk by more than half at once, it skips
    // pixels and a card's fine pattern breaks into blotches. Halved step by step first, each
    // step averages every pixel, as a mipmap does.
    SDL_Texture* from = picture.texture;
    int fromW = picture.width;
    int fromH = picture.height;
    bool made = true;
    while (made && fromW >= 2 * w && fromH >= 2 * h) {
        SDL_Texture* half = target(format, fromW / 2, fromH / 2);
        made = half && copyInto(from, half, nullptr);
        if (from != picture.texture) {
            SDL_DestroyTexture(from);
        }
        from = half;
        fromW /= 2;
        fromH /= 2;
    }
    const int border = bordered ? 1 : 0;
    SDL_Texture* copy = made ? target(format, w + 2 * border, h + 2 * border) : nullptr;
    const SDL_Rect inside{border, border, w, h};
    if (copy && !copyInto(from, copy, bordered ? &inside : nullptr)) {
        SDL_DestroyTexture(copy);
        copy = nullptr;
    }
    if (from != picture.texture) {
        SDL_DestroyTexture(from);
    }
    if (copy) {
        SDL_SetTextureBlendMode(copy, picture.opaque && !bordered ? SDL_BLENDMODE_NONE
                                                                  : SDL_BLENDMODE_BLEND);
        if (bordered) {
            // Sampled at the nearest pixel as SDL's software triangles do, on every renderer:
            // a turned card looks the same on GL.
            SDL_SetTextureScaleMode(copy, SDL_ScaleModeNearest);
        }
    }
    return copy;
}

ScaledTextures::Scaled ScaledTextures::at(const SpriteTexture& picture, int w, int h,
                                          bool bordered) {
    if (w == picture.width && h == picture.height && !bordered) {
        return {picture.texture, picture.opaqueBands, picture.clearMiddle};
    }
    if (lost_) {
        forgetAll();
        lost_ = false;
    }
    const Key key{picture.id, w, h, bordered, SDL_FLIP_NONE, 0xffffffffu};
    if (auto it = copies_.find(key); it != copies_.end()) {
        it->second.lastDrawn = frame_;
        return it->second.scaled;
    }
    if (static_cast<long>(w) * h > kMaxCopyPixels) {
        return {};
    }
    Copy copy;
    copy.scaled.texture = make(picture, w, h, bordered);
    if (copy.scaled.texture && !bordered) {
        copy.scaled.opaqueBands =
            scaledBands(picture.opaqueBands, picture.width, picture.height, w, h);
        // Shrunk like an opaque band: every pixel left inside stays fully transparent.
        copy.scaled.clearMiddle =
            scaledBands({picture.clearMiddle, PixelRect{}}, picture.width, picture.height, w, h)[0];
    }
    copy.lastDrawn = frame_;
    // A failed copy is remembered too, so that it is not tried again in every frame.
    return copies_.emplace(key, copy).first->second.scaled;
}

ScaledTextures::Level ScaledTextures::levelFor(const SpriteTexture& picture, int w, int h) {
    Level level{picture.texture, picture.width, picture.height};
    if (lost_) {
        forgetAll();
        lost_ = false;
    }
    Uint32 format = 0;
    while (level.texture && level.width >= 2 * w && level.height >= 2 * h) {
        const int halfW = level.width / 2;
        const int halfH = level.height / 2;
        // Kept among the copies, under a look no copy has.
        const Key key{picture.id, halfW, halfH, false, kHalving, 0xffffffffu};
        auto it = copies_.find(key);
        if (it == copies_.end()) {
            Copy copy;
            if (format != 0 ||
                SDL_QueryTexture(picture.texture, &format, nullptr, nullptr, nullptr) == 0) {
                copy.scaled.texture = target(format, halfW, halfH);
            }
            if (copy.scaled.texture && !copyInto(level.texture, copy.scaled.texture, nullptr)) {
                SDL_DestroyTexture(copy.scaled.texture);
                copy.scaled.texture = nullptr;
            }
            it = copies_.emplace(key, copy).first;
        }
        it->second.lastDrawn = frame_;
        level = {it->second.scaled.texture, halfW, halfH};
    }
    return level;
}

ScaledTextures::Scaled ScaledTextures::at(const SpriteTexture& picture, int w, int h,
                                          const Look& look) {
    if (look.plain()) {
        return at(picture, w, h);
    }
    const bool tint = packed(look.tint) != 0xffffffffu;
    const Key key{picture.id, w, h, false, look.flip, packed(look.tint)};
    if (auto it = copies_.find(key); it != copies_.end()) {
        it->second.lastDrawn = frame_;
        return it->second.scaled;
    }
    // Turned over first, from the upright copy; the tint once it has lasted a frame, from the
    // turned one.
    const Scaled from =
        tint ? at(picture, w, h, Look{look.flip, {255, 255, 255, 255}}) : at(picture, w, h);
    if (tint) {
        auto [asked, fresh] = asked_.try_emplace(key, frame_);
        if (fresh || asked->second == frame_) {
            return from;
        }
        asked_.erase(asked);
    }
    Copy copy;
    if (from.texture) {
        copy.scaled.texture = lookedCopy(renderer_, from.texture, w, h,
                                         Look{tint ? SDL_FLIP_NONE : look.flip, look.tint});
    }
    if (copy.scaled.texture) {
        const SDL_RendererFlip flip = tint ? SDL_FLIP_NONE : look.flip;
        copy.scaled.opaqueBands = {turned(from.opaqueBands[0], w, h, flip),
                                   turned(from.opaqueBands[1], w, h, flip)};
        copy.scaled.clearMiddle = turned(from.clearMiddle, w, h, flip);
        copy.scaled.tinted = tint;
        if (look.tint.a < 255) {
            copy.scaled.opaqueBands = {};
        }
    }
    copy.lastDrawn = frame_;
    return copies_.emplace(key, copy).first->second.scaled;
}

void ScaledTextures::endFrame() {
    std::erase_if(asked_, [this](const auto& item) { return item.second < frame_; });
    std::erase_if(copies_, [this](auto& item) {
        if (item.second.lastDrawn + 1 >= frame_) {
            return false;
        }
        SDL_DestroyTexture(item.second.scaled.texture);
        return true;
    });
    ++frame_;
}

} // namespace platform::sdl
