/*
 * Loads pictures, sounds and text from one root folder and keeps pictures and sounds by path, so a
 * repeated request returns the same object. A PNG gets its size from its header at once and is
 * decoded on a thread of its own; finishLoading() then waits for those threads and makes the
 * textures on the calling thread. Until that call such a sprite has a size but no texture. Other
 * formats are decoded and turned into textures on the spot. The handles given out are addresses of
 * heap objects held here, so they are good only while this object lives.
 */
#include "platform/sdl/SdlAssets.hpp"

#include "platform/sdl/SpriteTexture.hpp"
#include "platform/sdl/WavFile.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <utility>

namespace platform::sdl {

namespace {

// A PNG's size from its header, so that a scene can lay out with it before the picture has
// decoded. False when the file is not a PNG.
bool pngSize(SDL_RWops* rw, int& width, int& height) {
    // 8 bytes of signature, 4 of chunk length, 4 of chunk type, then width and height of 4 bytes
    // each: 24 in all.
    unsigned char head[24] = {};
    const bool read = SDL_RWread(rw, head, 1, sizeof head) == sizeof head;
    // Rewinds even after a failed read, because the same stream goes on to a decoder that must see
    // it from the first byte.
    SDL_RWseek(rw, 0, RW_SEEK_SET);
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!read || std::memcmp(head, kSignature, 8) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0) {
        return false;
    }
    // PNG stores its numbers high byte first: 00 00 01 40 gives 256 + 64 = 320. A value with the
    // top bit set turns negative and fails the test for sizes above zero.
    auto be32 = [&](int at) {
        return static_cast<int>((Uint32(head[at]) << 24) | (Uint32(head[at + 1]) << 16) |
                                (Uint32(head[at + 2]) << 8) | Uint32(head[at + 3]));
    };
    width = be32(16);
    height = be32(20);
    return width > 0 && height > 0;
}

} // namespace

SdlAssets::SdlAssets(SDL_Renderer* renderer, std::string root)
    : renderer_(renderer), root_(std::move(root)) {}

SdlAssets::~SdlAssets() {
    // The threads write into their Decoding objects, so they have to end before those are freed.
    // What they decoded never became a texture, so the surfaces are released here.
    for (const auto& d : waitForDecoders()) {
        SDL_FreeSurface(d->surface);
    }
    for (const auto& picture : pictures_) {
        SDL_DestroyTexture(picture->texture);
    }
}

// The caller owns the stream and has to close it or pass it to something that does.
SDL_RWops* SdlAssets::open(std::string_view path) const {
    const std::string file = root_.empty() ? std::string(path) : root_ + "/" + std::string(path);
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (!rw) {
        throw AssetError(std::string(path), "missing or unreadable");
    }
    return rw;
}

const Sprite& SdlAssets::sprite(std::string_view path) {
    if (auto it = sprites_.find(path); it != sprites_.end()) {
        return *it->second;
    }
    SDL_RWops* rw = open(path);
    auto sprite = std::make_unique<Sprite>();
    sprite->name = std::string(path);
    if (pngSize(rw, sprite->widthPx, sprite->heightPx)) {
        // On the heap, because the thread keeps this address while decoding_ may grow and move its
        // elements.
        auto decoding = std::make_unique<Decoding>();
        decoding->sprite = sprite.get();
        decoding->file = rw;
        decoding->thread = SDL_CreateThread(&SdlAssets::decode, "zarvo-decode", decoding.get());
        if (!decoding->thread) {
            // The thread stays null, which waitForDecoders() takes as nothing to wait for; the
            // result is picked up in finishLoading() like the others.
            decode(decoding.get()); // no thread to spare: decode here
        }
        decoding_.push_back(std::move(decoding));
    } else {
        // Not a PNG: another format SDL_image reads, or a broken file. Decode it now.
        SDL_Surface* surface = IMG_Load_RW(rw, 1);
        // The load has closed the stream either way. A throw here leaves nothing in sprites_, so a
        // later request tries the file again.
        if (!surface) {
            throw AssetError(std::string(path),
                             std::string("not a readable picture (") + IMG_GetError() + ")");
        }
        sprite->widthPx = surface->w;
        sprite->heightPx = surface->h;
        makeTexture(*sprite, surface);
    }
    // Taken before the move: the map receives the pointer, while the Sprite itself stays where it
    // is.
    const Sprite& ref = *sprite;
    sprites_.emplace(std::string(path), std::move(sprite));
    return ref;
}

// Takes over `decoded` and frees it on every path, so callers must not touch it afterwards.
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
    // These two formats lay out their colour bytes alike and differ only in whether the top byte
    // counts as alpha, so the ARGB pixels can be uploaded unchanged.
    if (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_RGB888) {
        upload = SDL_ConvertSurfaceFormat(argb, format, 0);
    }
    SDL_Texture* texture = upload ? SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STATIC,
                                                      upload->w, upload->h)
                                  : nullptr;
    const bool filled =
        texture && SDL_UpdateTexture(texture, nullptr, upload->pixels, upload->pitch) == 0;
    // Copied before the surfaces are freed, as later SDL calls may replace the message.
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

// Runs on the worker thread and touches only its own Decoding. The error text is saved here
// because SDL keeps errors per thread, and the thread that joins would not see it.
int SdlAssets::decode(void* decoding) {
    auto* d = static_cast<Decoding*>(decoding);
    d->surface = IMG_Load_RW(d->file, 1);
    if (!d->surface) {
        d->error = IMG_GetError();
    }
    return 0;
}

std::vector<std::unique_ptr<SdlAssets::Decoding>> SdlAssets::waitForDecoders() {
    std::vector<std::unique_ptr<Decoding>> done;
    // Empties the member first, so a second call finds no threads to join twice.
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
            // Leaves null behind, since makeTexture() frees the surface even when it throws; the
            // handler below then releases only surfaces not reached yet.
            SDL_Surface* surface = std::exchange(d->surface, nullptr);
            if (!surface) {
                throw AssetError(sprite.name, "not a readable picture (" + d->error + ")");
            }
            // Layout may already have used the header's size, so a picture that decodes to another
            // one is refused.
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
    auto sound = std::make_unique<Sound>();
    try {
        // A missing file keeps the reason open() gave; other exceptions are reworded as an
        // unreadable WAV.
        sound->samples = readWav(open(path));
    } catch (const AssetError&) {
        throw;
    } catch (const std::exception& e) {
        throw AssetError(std::string(path),
                         std::string("not a readable WAV sound (") + e.what() + ")");
    }
    // The handle is the address of the samples inside the heap-held Sound, which does not move
    // when the map grows.
    sound->clip = {std::string(path), reinterpret_cast<std::uintptr_t>(&sound->samples)};
    const AudioClip& ref = sound->clip;
    sounds_.emplace(std::string(path), std::move(sound));
    return ref;
}

std::string SdlAssets::text(std::string_view path) {
    SDL_RWops* rw = open(path);
    const Sint64 size = SDL_RWsize(rw);
    std::string bytes(size > 0 ? static_cast<std::size_t>(size) : 0, '\0');
    // An unknown size is negative and fails here, while an empty file reads 0 of 0 bytes and
    // yields an empty string.
    const bool ok = size >= 0 && SDL_RWread(rw, bytes.data(), 1, bytes.size()) == bytes.size();
    SDL_RWclose(rw);
    if (!ok) {
        throw AssetError(std::string(path), "cannot be read");
    }
    return bytes;
}

} // namespace platform::sdl
