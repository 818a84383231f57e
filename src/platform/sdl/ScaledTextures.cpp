#include "platform/sdl/ScaledTextures.hpp"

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

SDL_Texture* ScaledTextures::make(const SpriteTexture& picture, int w, int h) {
    Uint32 format = 0;
    if (SDL_QueryTexture(picture.texture, &format, nullptr, nullptr, nullptr) != 0) {
        return nullptr;
    }
    SDL_Texture* copy = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!copy) {
        return nullptr;
    }
    // The picture's pixels as they are, alpha included: scaled once here as SDL would scale it
    // when drawing.
    SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(picture.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(picture.texture, 255);
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    const bool made = SDL_SetRenderTarget(renderer_, copy) == 0 &&
                      SDL_RenderCopy(renderer_, picture.texture, nullptr, nullptr) == 0;
    SDL_SetRenderTarget(renderer_, target);
    if (!made) {
        SDL_DestroyTexture(copy);
        return nullptr;
    }
    SDL_SetTextureBlendMode(copy, picture.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return copy;
}

ScaledTextures::Scaled ScaledTextures::at(const SpriteTexture& picture, int w, int h) {
    if (w == picture.width && h == picture.height) {
        return {picture.texture, picture.opaqueBands};
    }
    if (lost_) {
        forgetAll();
        lost_ = false;
    }
    const Key key{&picture, w, h};
    if (auto it = copies_.find(key); it != copies_.end()) {
        it->second.lastDrawn = frame_;
        return it->second.scaled;
    }
    if (static_cast<long>(w) * h > kMaxCopyPixels) {
        return {};
    }
    Copy copy;
    copy.scaled.texture = make(picture, w, h);
    if (copy.scaled.texture) {
        copy.scaled.opaqueBands =
            scaledBands(picture.opaqueBands, picture.width, picture.height, w, h);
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
