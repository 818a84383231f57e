#include "sdl/ScaledTextures.hpp"

#include <SDL.h>

namespace platform::sdl {

namespace {

// Larger than this the copy is not made: a sprite blown up far past the screen is rare, and its
// copy would hold more memory than the screen.
constexpr long kMaxCopyPixels = 4096L * 4096L;

} // namespace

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
    const Key key{&picture, w, h, bordered};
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

void ScaledTextures::endFrame() {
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
