#include "sdl/SdlAssets.hpp"

#include "engine/PngHeader.hpp"
#include "sdl/PngDecoder.hpp"
#include "sdl/SpriteTexture.hpp"
#include "sdl/WavFile.hpp"
#include "system/RegularFile.hpp"

#include <SDL.h>

#include <algorithm>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <utility>

namespace platform::sdl {

namespace {

// Bounds of the files by kind. A font is read lazily by FreeType; this one is 700 KB.
constexpr std::size_t kMaxSoundBytes = 16u << 20;
constexpr std::size_t kMaxOpenedBytes = 32u << 20;
constexpr std::size_t kSoundHeaderBytes = 12;
// What a reader's bound sees of its file: enough for a picture's size and a sound's kind.
constexpr std::size_t kHeadBytes = std::max(kPngHeaderBytes, kSoundHeaderBytes);

// The most a PNG of this size can take: 16-bit RGBA rows stored uncompressed with their filter
// bytes, deflate's framing, and a megabyte for the chunks around them.
std::size_t pngFileBound(int width, int height) {
    const std::size_t raw = static_cast<std::size_t>(height) * (1 + 8 * std::size_t(width));
    return raw + raw / 64 + (1u << 20);
}

bool looksLikeWav(std::string_view head) {
    return head.size() >= kSoundHeaderBytes && head.substr(0, 4) == "RIFF" &&
           head.substr(8, 4) == "WAVE";
}

std::function<std::size_t(std::string_view)> atMost(std::size_t maxBytes) {
    return [maxBytes](std::string_view) { return maxBytes; };
}

// The largest picture this renderer takes as one texture, and never more than the game's own
// bound.
int largestPicture(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    int largest = kLargestPicturePx;
    if (renderer && SDL_GetRendererInfo(renderer, &info) == 0) {
        // 0: the renderer names no bound.
        for (const int side : {info.max_texture_width, info.max_texture_height}) {
            if (side > 0) {
                largest = std::min(largest, side);
            }
        }
    }
    return largest;
}

} // namespace

SdlAssets::SdlAssets(SDL_Renderer* renderer, std::string root)
    : renderer_(renderer), root_(std::move(root)), largestPicture_(largestPicture(renderer)) {}

SdlAssets::~SdlAssets() {
    for (const auto& d : waitForDecoders()) {
        SDL_FreeSurface(d->surface);
    }
    for (const auto& picture : pictures_) {
        SDL_DestroyTexture(picture->texture);
    }
}

std::string SdlAssets::read(std::string_view path,
                            const std::function<std::size_t(std::string_view)>& bound) const {
    const std::string name(path);
    if (root_.empty()) {
        // The package's assets, which only SDL can open.
        const std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> rw(SDL_RWFromFile(name.c_str(), "rb"),
                                                                 SDL_RWclose);
        const Sint64 size = rw ? SDL_RWsize(rw.get()) : -1;
        if (size < 0) {
            throw AssetError(name, "missing or unreadable");
        }
        std::string head(std::min<std::size_t>(kHeadBytes, size), '\0');
        SDL_RWread(rw.get(), head.data(), 1, head.size());
        const std::size_t maxBytes = bound(head);
        if (static_cast<std::uint64_t>(size) > maxBytes) {
            throw AssetError(name, "is larger than " + std::to_string(maxBytes) + " bytes");
        }
        std::string bytes(static_cast<std::size_t>(size), '\0');
        if (SDL_RWseek(rw.get(), 0, RW_SEEK_SET) != 0 ||
            SDL_RWread(rw.get(), bytes.data(), 1, bytes.size()) != bytes.size()) {
            throw AssetError(name, "cannot be read");
        }
        return bytes;
    }
    RegularFile file = RegularFile::open(root_ + "/" + name);
    if (!file) {
        throw AssetError(name, file.fault() == FileFault::missing ? "missing or unreadable"
                                                                  : file.reason());
    }
    std::string bytes = file.readAll(bound(file.head(kHeadBytes)));
    if (!file) {
        throw AssetError(name, file.reason());
    }
    return bytes;
}

SDL_RWops* SdlAssets::open(std::string_view path) {
    auto it = openFiles_.find(path);
    if (it == openFiles_.end()) {
        it = openFiles_.emplace(std::string(path), read(path, atMost(kMaxOpenedBytes))).first;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(it->second.data(), static_cast<int>(it->second.size()));
    if (!rw) {
        throw AssetError(std::string(path), std::string("cannot be read (") + SDL_GetError() + ")");
    }
    return rw;
}

const Sprite& SdlAssets::sprite(std::string_view path) {
    if (auto it = sprites_.find(path); it != sprites_.end()) {
        return *it->second;
    }
    auto sprite = std::make_unique<Sprite>();
    sprite->name = std::string(path);
    std::string bytes = read(path, [&](std::string_view head) {
        if (!pngSize(head, sprite->widthPx, sprite->heightPx)) {
            throw AssetError(sprite->name, "not a PNG picture");
        }
        if (sprite->widthPx > largestPicture_ || sprite->heightPx > largestPicture_) {
            throw AssetError(sprite->name,
                             tooLargeAPicture(sprite->widthPx, sprite->heightPx, largestPicture_));
        }
        const std::uint64_t decoded = std::uint64_t{4} *
                                      static_cast<std::uint64_t>(sprite->widthPx) *
                                      static_cast<std::uint64_t>(sprite->heightPx);
        if (pictureBytes_ + decoded > kPictureBudgetBytes) {
            throw AssetError(sprite->name, "would take the pictures past their budget of " +
                                               std::to_string(kPictureBudgetBytes >> 20) +
                                               " MiB decoded");
        }
        pictureBytes_ += decoded;
        return pngFileBound(sprite->widthPx, sprite->heightPx);
    });
    auto decoding = std::make_unique<Decoding>();
    decoding->sprite = sprite.get();
    decoding->file = std::move(bytes);
    decoding->largest = largestPicture_;
    decoding->thread = SDL_CreateThread(&SdlAssets::decode, "zarvo-decode", decoding.get());
    if (!decoding->thread) {
        decode(decoding.get()); // no thread to spare: decode here
    }
    decoding_.push_back(std::move(decoding));
    const Sprite& ref = *sprite;
    sprites_.emplace(std::string(path), std::move(sprite));
    return ref;
}

void SdlAssets::makeTexture(Sprite& sprite, SDL_Surface* decoded) {
    // Looked at in ARGB8888, then made in the window's byte order: opaque pictures without an
    // alpha channel, so that SDL copies them row by row.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(decoded);
    if (!argb) {
        throw AssetError(sprite.name,
                         std::string("cannot convert the picture (") + SDL_GetError() + ")");
    }
    auto picture = std::make_unique<SpriteTexture>(describePicture(*argb));
    const Uint32 format = pictureFormat(renderer_, picture->opaque);
    SDL_Surface* upload = argb;
    if (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_RGB888) {
        upload = SDL_ConvertSurfaceFormat(argb, format, 0);
    }
    SDL_Texture* texture = upload ? SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STATIC,
                                                      upload->w, upload->h)
                                  : nullptr;
    const bool filled =
        texture && SDL_UpdateTexture(texture, nullptr, upload->pixels, upload->pitch) == 0;
    const std::string why = filled ? "" : SDL_GetError();
    if (upload != argb) {
        SDL_FreeSurface(upload);
    }
    SDL_FreeSurface(argb);
    if (!filled) {
        SDL_DestroyTexture(texture);
        throw AssetError(sprite.name, "cannot make a texture (" + why + ")");
    }
    SDL_SetTextureBlendMode(texture, picture->opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    picture->texture = texture;
    sprite.texture = reinterpret_cast<std::uintptr_t>(picture.get());
    pictures_.push_back(std::move(picture));
}

int SdlAssets::decode(void* decoding) {
    auto* d = static_cast<Decoding*>(decoding);
    d->surface = decodePng(d->file, d->largest, d->error);
    d->file = std::string(); // the pixels are decoded: the file's bytes go now
    return 0;
}

std::vector<std::unique_ptr<SdlAssets::Decoding>> SdlAssets::waitForDecoders() {
    std::vector<std::unique_ptr<Decoding>> done;
    done.swap(decoding_);
    for (const auto& d : done) {
        if (d->thread) {
            SDL_WaitThread(d->thread, nullptr);
            d->thread = nullptr;
        }
    }
    return done;
}

void SdlAssets::finishLoading() {
    if (decoding_.empty()) {
        return;
    }
    const auto done = waitForDecoders();
    try {
        for (const auto& d : done) {
            Sprite& sprite = *d->sprite;
            SDL_Surface* surface = std::exchange(d->surface, nullptr);
            if (!surface) {
                throw AssetError(sprite.name, "not a readable picture (" + d->error + ")");
            }
            if (surface->w != sprite.widthPx || surface->h != sprite.heightPx) {
                SDL_FreeSurface(surface);
                throw AssetError(sprite.name,
                                 "not a readable picture (its size differs from its header)");
            }
            makeTexture(sprite, surface);
        }
    } catch (...) {
        for (const auto& d : done) {
            SDL_FreeSurface(d->surface);
        }
        throw;
    }
#ifdef __GLIBC__
    // The decoders' scratch memory sits freed in the worker threads' heaps; give it back.
    malloc_trim(0);
#endif
}

const AudioClip& SdlAssets::clip(std::string_view path) {
    if (auto it = sounds_.find(path); it != sounds_.end()) {
        return it->second->clip;
    }
    const std::string bytes = read(path, [&](std::string_view head) {
        if (!looksLikeWav(head)) {
            throw AssetError(std::string(path), "not a WAV sound");
        }
        return kMaxSoundBytes;
    });
    auto sound = std::make_unique<Sound>();
    try {
        // Decoded whole into its samples: the bytes can go after.
        sound->samples = readWav(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    } catch (const std::exception& e) {
        throw AssetError(std::string(path),
                         std::string("not a readable WAV sound (") + e.what() + ")");
    }
    sound->clip = {std::string(path), reinterpret_cast<std::uintptr_t>(&sound->samples)};
    const AudioClip& ref = sound->clip;
    sounds_.emplace(std::string(path), std::move(sound));
    return ref;
}

std::string SdlAssets::text(std::string_view path, std::size_t maxBytes) {
    return read(path, atMost(maxBytes));
}

} // namespace platform::sdl
