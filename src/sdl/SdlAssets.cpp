/*
 * Supplies the game's pictures, sounds, texts and font glyphs, either made by the art code or read
 * from files through read(), which bounds their size. sprite() hands out a Sprite whose size is
 * known at once but whose texture stays 0 until its pixels are ready. Worker threads only decode
 * or draw into surfaces; textures are made on the calling thread, by finishLoading() between
 * frames or by drawFor() when working in steps. Pictures asked for wait in toDraw_, those only
 * foreseen in expected_, and those wanted larger in redraws_. pictureBytes_ counts the decoded
 * size of them all, queued ones included, from the moment they are accepted.
 */
#include "sdl/SdlAssets.hpp"

#include "art/pictures.hpp"
#include "art/sound/sounds.hpp"
#include "art/sound/wav_file.hpp"
#include "engine/PngHeader.hpp"
#include "sdl/FontGlyphs.hpp"
#include "sdl/PngDecoder.hpp"
#include "sdl/SpriteTexture.hpp"
#include "sdl/WavFile.hpp"
#include "system/RegularFile.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstring>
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
    // For 100 × 100 pixels: 100 rows of 801 bytes make 80,100, a 64th more is 1,251, and the
    // megabyte brings the bound to 1,129,927 bytes.
    const std::size_t raw = static_cast<std::size_t>(height) * (1 + 8 * std::size_t(width));
    return raw + raw / 64 + (1u << 20);
}

bool looksLikeWav(std::string_view head) {
    // The length is tested first because substr(8) throws on a shorter view. Bytes 4 to 7 hold the
    // RIFF size, which is not looked at.
    return head.size() >= kSoundHeaderBytes && head.substr(0, 4) == "RIFF" &&
           head.substr(8, 4) == "WAVE";
}

// A picture's pixels, decoded: what the budget counts.
std::uint64_t bytesOf(int width, int height) {
    // Widened before multiplying, so that large sides do not overflow an int. 1024 × 1024 pixels
    // count as 4 MiB.
    return std::uint64_t{4} * static_cast<std::uint64_t>(width) *
           static_cast<std::uint64_t>(height);
}

// The sprite's picture takes `size`; its bounds stay those of its own size.
void keepBounds(Sprite& sprite, art::PictureSize size) {
    // ownWidthPx is 0 until the picture first takes another size, so the first call saves the
    // bounds and later ones leave them. A 100 × 50 sprite enlarged to 200 × 100 and then to 300 ×
    // 150 still has bounds of 100 × 50.
    if (sprite.ownWidthPx == 0) {
        sprite.ownWidthPx = sprite.widthPx;
        sprite.ownHeightPx = sprite.heightPx;
    }
    sprite.widthPx = size.width;
    sprite.heightPx = size.height;
}

template <class List, class Item> bool holds(const List& list, const Item& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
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
            // A renderer that reports 2048 × 4096 gives 2048 at most, since one limit serves for
            // both sides.
            if (side > 0) {
                largest = std::min(largest, side);
            }
        }
    }
    return largest;
}

} // namespace

SdlAssets::SdlAssets(SDL_Renderer* renderer, std::string root, OwnAssets own, bool inSteps)
    : renderer_(renderer), root_(std::move(root)), largestPicture_(largestPicture(renderer)),
      drawsOwn_(own == OwnAssets::Drawn), inSteps_(inSteps) {}

// No value means that the picture comes from a file. Otherwise the size follows the width that
// showsAt() noted before the sprite existed, or is the picture's own when none was noted.
std::optional<art::PictureSize> SdlAssets::drawnSize(std::string_view path) const {
    if (!drawsOwn_) {
        return std::nullopt;
    }
    const auto shown = shownWidths_.find(path);
    return shown == shownWidths_.end() ? art::drawnPictureSize(path)
                                       : art::drawnPictureSize(path, shown->second);
}

std::unique_ptr<Sprite> SdlAssets::drawnSprite(std::string_view path, art::PictureSize size) {
    // Dereferenced without a test: callers come here only after drawnSize() has given a size for
    // this path.
    const art::PictureSize own = *art::drawnPictureSize(path);
    if (!fitsBudget(bytesOf(size.width, size.height))) {
        size = own; // no room for it larger: its own size, which the budget holds by design
    }
    auto sprite = std::make_unique<Sprite>();
    sprite->name = std::string(path);
    sprite->widthPx = own.width;
    sprite->heightPx = own.height;
    if (size.width != own.width) {
        keepBounds(*sprite, size);
    }
    // Counted when the sprite is made, not when it is drawn, so that later requests already see
    // the room taken.
    pictureBytes_ += bytesOf(size.width, size.height);
    return sprite;
}

// The widest this sprite is or will be once the work already accepted is done: its present width,
// a queued redraw, a job handed to the drawing thread, or the picture being drawn in steps.
// showsAt() compares with it so as not to queue the same enlargement twice.
int SdlAssets::comingWidth(const Sprite& sprite) const {
    int widest = sprite.widthPx;
    const auto take = [&](const std::vector<Job>& jobs) {
        for (const Job& job : jobs) {
            if (job.sprite == &sprite) {
                widest = std::max(widest, job.size.width);
            }
        }
    };
    take(redraws_);
    if (ahead_) {
        take(ahead_->jobs);
    }
    if (current_ && current_->sprite == &sprite) {
        widest = std::max(widest, current_->width);
    }
    return widest;
}

// Asks for a picture sharp at widthPx. There are three cases: the sprite is not made yet, so the
// width is only noted for drawnSize(); it waits to be drawn, so its size is changed in place; or
// it is drawn or being drawn, so a second, larger drawing is queued. Without room in the budget
// nothing changes and the smaller picture is scaled up.
void SdlAssets::showsAt(std::string_view path, int widthPx) {
    if (!drawsOwn_) {
        return;
    }
    const auto known = sprites_.find(path);
    if (known == sprites_.end()) {
        shownWidths_.insert_or_assign(std::string(path), widthPx);
        return;
    }
    Sprite& sprite = *known->second;
    const std::optional<art::PictureSize> size = art::drawnPictureSize(path, widthPx);
    if (!size || size->width <= comingWidth(sprite)) {
        return; // as large already: scaled down, it stays sharp
    }
    const std::uint64_t bytes = bytesOf(size->width, size->height);
    if (sprite.texture == 0 && (holds(toDraw_, &sprite) || holds(expected_, &sprite))) {
        // Not begun: drawn at the larger size in the first place.
        const std::uint64_t before = bytesOf(sprite.widthPx, sprite.heightPx);
        // Only the growth is asked of the budget, as the smaller size was counted when the sprite
        // was made. The new width is larger than the present one here, which keeps the unsigned
        // difference from wrapping.
        if (fitsBudget(bytes - before)) {
            pictureBytes_ += bytes - before;
            keepBounds(sprite, *size);
        }
        return;
    }
    // Drawn, or being drawn: drawn again, the larger picture counted from now on.
    const auto queued = std::find_if(redraws_.begin(), redraws_.end(),
                                     [&sprite](const Job& job) { return job.sprite == &sprite; });
    // A redraw still queued has its bytes counted already, so only the difference is added. With
    // square pictures, 100 pixels wide and asked for at 200, 160,000 bytes are added; asked for at
    // 300 before that is drawn, 200,000 more. The 40,000 of the picture on show stay counted until
    // takeDrawn() replaces it.
    const std::uint64_t reserved =
        queued == redraws_.end() ? 0 : bytesOf(queued->size.width, queued->size.height);
    if (!fitsBudget(bytes - reserved)) {
        return;
    }
    pictureBytes_ += bytes - reserved;
    if (queued == redraws_.end()) {
        redraws_.push_back({&sprite, *size});
    } else {
        queued->size = *size;
    }
}

// Threads are joined before anything they write to is freed. Textures are destroyed here too, so
// the renderer must still exist.
SdlAssets::~SdlAssets() {
    if (ahead_) {
        // The drawing thread looks at this between pictures, so the wait below lasts at most until
        // the one in hand is finished.
        ahead_->stopped = true;
        if (ahead_->thread) {
            SDL_WaitThread(ahead_->thread, nullptr);
        }
        // Surfaces already collected, and those never drawn, are null here, which SDL_FreeSurface
        // ignores.
        for (SDL_Surface* s : ahead_->surfaces) {
            SDL_FreeSurface(s);
        }
    }
    for (const auto& d : waitForDecoders()) {
        SDL_FreeSurface(d->surface);
    }
    for (const auto& picture : pictures_) {
        SDL_DestroyTexture(picture->texture);
    }
}

// The whole file as bytes, or an AssetError. `bound` is given the first bytes and returns the most
// the file may hold; it may also throw, which refuses the file by its header before the rest is
// read.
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
        // Back to the start, because the head has been read from the same stream.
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
    // The head is read and judged before readAll() starts, as in the branch above.
    std::string bytes = file.readAll(bound(file.head(kHeadBytes)));
    if (!file) {
        throw AssetError(name, file.reason());
    }
    return bytes;
}

// The handle reads straight from the bytes kept in openFiles_ and copies nothing, so that entry
// must outlive it. Opening a path again gives a new handle over the same bytes.
SDL_RWops* SdlAssets::open(std::string_view path) {
    auto it = openFiles_.find(path);
    if (it == openFiles_.end()) {
        it = openFiles_.emplace(std::string(path), read(path, atMost(kMaxOpenedBytes))).first;
    }
    // The size fits an int because kMaxOpenedBytes is 32 MiB. SDL refuses a size of zero, so an
    // empty file ends in the error below.
    SDL_RWops* rw = SDL_RWFromConstMem(it->second.data(), static_cast<int>(it->second.size()));
    if (!rw) {
        throw AssetError(std::string(path), std::string("cannot be read (") + SDL_GetError() + ")");
    }
    return rw;
}

// The reference stays valid when more sprites are added, since the map holds pointers to them. For
// a path already known, asking again makes its pending work urgent: what was merely expected moves
// to toDraw_, and what is being drawn for the first time is marked as needed.
const Sprite& SdlAssets::sprite(std::string_view path) {
    if (auto it = sprites_.find(path); it != sprites_.end()) {
        Sprite* known = it->second.get();
        if (auto e = std::find(expected_.begin(), expected_.end(), known); e != expected_.end()) {
            // Expected but not drawn yet: drawn before the next frame, like any picture asked for.
            expected_.erase(e);
            toDraw_.push_back(known);
        } else if (current_ && current_->sprite == known && known->texture == 0) {
            current_->needed = true; // its first picture, not one drawn again larger
        } else if (ahead_ && known->texture == 0 &&
                   std::any_of(ahead_->jobs.begin(), ahead_->jobs.end(),
                               [known](const Job& job) { return job.sprite == known; })) {
            // The next collectAhead() then finishes all of the jobs before it returns, instead of
            // taking just the ones that are ready.
            ahead_->needed = true;
        }
        return *known;
    }
    if (const auto size = drawnSize(path)) {
        std::unique_ptr<Sprite> sprite = drawnSprite(path, *size);
        toDraw_.push_back(sprite.get());
        return *sprites_.emplace(std::string(path), std::move(sprite)).first->second;
    }
    auto sprite = std::make_unique<Sprite>();
    sprite->name = std::string(path);
    // The checks sit in the bound callback so that a wrong, oversized or unaffordable picture is
    // refused from its header, before its body is read or a pixel decoded. The same header gives
    // the sprite the size that its callers can use at once.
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
    // Copied in because decode() is static and sees nothing but its Decoding.
    decoding->largest = largestPicture_;
    if (inSteps_) {
        undecoded_.push_back(std::move(decoding)); // a step of drawFor() each
    } else {
        // The thread is given the address of the Decoding itself, which stays put when the pointer
        // to it moves into decoding_.
        decoding->thread = SDL_CreateThread(&SdlAssets::decode, "zarvo-decode", decoding.get());
        if (!decoding->thread) {
            // It still goes into decoding_, with a null thread that waitForDecoders() skips, so
            // both ways end in takeDecoded().
            decode(decoding.get()); // no thread to spare: decode here
        }
        decoding_.push_back(std::move(decoding));
    }
    const Sprite& ref = *sprite;
    sprites_.emplace(std::string(path), std::move(sprite));
    return ref;
}

// Announces a picture that may be wanted soon. Only pictures the game draws are queued; one that
// comes from a file is left for sprite() to read.
void SdlAssets::expect(std::string_view path) {
    if (sprites_.contains(path)) {
        return;
    }
    if (const auto size = drawnSize(path)) {
        std::unique_ptr<Sprite> sprite = drawnSprite(path, *size);
        expected_.push_back(sprite.get());
        sprites_.emplace(std::string(path), std::move(sprite));
    }
}

// Takes over `decoded`. On an SDL failure it throws with the sprite's texture as it was, because
// that is set only at the end; a redraw that fails here therefore leaves the old picture in place.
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
    // RGB888 lays its colours out as ARGB8888 does and merely ignores the alpha byte, so the same
    // pixels serve for both without a conversion.
    if (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_RGB888) {
        upload = SDL_ConvertSurfaceFormat(argb, format, 0);
    }
    SDL_Texture* texture = upload ? SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STATIC,
                                                      upload->w, upload->h)
                                  : nullptr;
    const bool filled =
        texture && SDL_UpdateTexture(texture, nullptr, upload->pixels, upload->pitch) == 0;
    // Read before the clean-up: SDL_DestroyTexture sets an error of its own when it is given null.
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
    // The handle is the address of the SpriteTexture, not of the SDL texture. pictures_ owns that
    // object through a pointer, so the address holds while the vector grows; 0 means no picture
    // yet.
    sprite.texture = reinterpret_cast<std::uintptr_t>(picture.get());
    pictures_.push_back(std::move(picture));
}

// Runs on a worker thread, or on the caller's when none could be started. It touches only its
// Decoding and never the renderer; a failure is left as a null surface and a text, which
// takeDecoded() turns into an AssetError on the calling thread.
int SdlAssets::decode(void* decoding) {
    auto* d = static_cast<Decoding*>(decoding);
    d->surface = decodePng(d->file, d->largest, d->error);
    d->file = std::string(); // the pixels are decoded: the file's bytes go now
    return 0;
}

std::vector<std::unique_ptr<SdlAssets::Decoding>> SdlAssets::waitForDecoders() {
    std::vector<std::unique_ptr<Decoding>> done;
    // The list is emptied first, so that whatever happens to the results, none of them is taken a
    // second time.
    done.swap(decoding_);
    for (const auto& d : done) {
        if (d->thread) {
            SDL_WaitThread(d->thread, nullptr);
            d->thread = nullptr;
        }
    }
    return done;
}

void SdlAssets::takeDecoded(Decoding& decoded) {
    Sprite& sprite = *decoded.sprite;
    // Ownership leaves the Decoding here, so the clean-up in finishLoading() finds null for
    // pictures already taken and does not free them twice.
    SDL_Surface* surface = std::exchange(decoded.surface, nullptr);
    if (!surface) {
        throw AssetError(sprite.name, "not a readable picture (" + decoded.error + ")");
    }
    // The sprite's size and the budget were taken from the header, so pixels of another size would
    // make both wrong.
    if (surface->w != sprite.widthPx || surface->h != sprite.heightPx) {
        SDL_FreeSurface(surface);
        throw AssetError(sprite.name, "not a readable picture (its size differs from its header)");
    }
    makeTexture(sprite, surface);
}

std::unique_ptr<FontGlyphs> SdlAssets::openGlyphs() {
    return std::make_unique<FontGlyphs>(kFontPath, read(kFontPath, atMost(kMaxOpenedBytes)));
}

namespace {

// The drawn picture in a surface of its own; nullptr when none can be made.
SDL_Surface* surfaceOf(const art::Image& image) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface) {
        const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4;
        // Copied row by row because the surface's pitch may be wider than the picture's four bytes
        // per pixel.
        for (int y = 0; y < image.height; ++y) {
            std::memcpy(static_cast<Uint8*>(surface->pixels) +
                            static_cast<std::size_t>(y) * surface->pitch,
                        image.rgba.data() + static_cast<std::size_t>(y) * rowBytes, rowBytes);
        }
    }
    return surface;
}

} // namespace

// Takes over `surface` as the sprite's first picture, or in place of a smaller one.
void SdlAssets::takeDrawn(Sprite& sprite, SDL_Surface* surface) {
    if (sprite.texture == 0) {
        makeTexture(sprite, surface);
        return;
    }
    // Drawn again larger: the new picture in, the old one out. Copies the painter made of the
    // old one are kept by its id, which the new one does not have.
    const art::PictureSize size{surface->w, surface->h};
    // Size and old handle are both saved first, as makeTexture() frees the surface and overwrites
    // the handle.
    const auto* old = reinterpret_cast<const SpriteTexture*>(sprite.texture);
    makeTexture(sprite, surface);
    // Must come before keepBounds(), while the sprite still has its old size: the larger one was
    // counted in showsAt(). Going from 100 × 100 to 200 × 200 gives back 40,000 bytes and leaves
    // 160,000 counted.
    pictureBytes_ -= bytesOf(sprite.widthPx, sprite.heightPx);
    keepBounds(sprite, size);
    ++sprite.version;
    ++swapped_;
    SDL_DestroyTexture(old->texture);
    std::erase_if(pictures_, [old](const auto& picture) { return picture.get() == old; });
}

void SdlAssets::takeDrawn(Sprite& sprite, const art::Image& image) {
    SDL_Surface* surface = surfaceOf(image);
    if (!surface) {
        throw AssetError(sprite.name, std::string("cannot be drawn (") + SDL_GetError() + ")");
    }
    takeDrawn(sprite, surface);
}

// Draws all that was asked for on the calling thread, which is held up until the last one is done.
void SdlAssets::drawPictures() {
    if (toDraw_.empty()) {
        return;
    }
    if (!glyphs_) {
        glyphs_ = openGlyphs();
    }
    art::TextRenderer text(*glyphs_);
    const std::vector<Sprite*> pending = std::exchange(toDraw_, {});
    for (Sprite* sprite : pending) {
        if (const std::optional<art::Image> image =
                art::drawPicture(sprite->name, text, sprite->widthPx)) {
            takeDrawn(*sprite, *image);
        }
    }
}

// Draws one job into a surface, on the drawing thread or, without one, on the caller's. Exceptions
// stop here because they must not leave a thread's function; the text goes into `error` and ends
// the run.
void SdlAssets::drawNextAhead(Ahead& ahead) {
    const std::size_t next = ahead.done;
    try {
        art::TextRenderer text(*ahead.glyphs);
        // Only the job's own size: the sprite's may change on the game's thread meanwhile.
        const Job& job = ahead.jobs[next];
        const std::optional<art::Image> image =
            art::drawPicture(job.sprite->name, text, job.size.width);
        ahead.surfaces[next] = image ? surfaceOf(*image) : nullptr;
        if (!ahead.surfaces[next]) {
            ahead.error = std::string("cannot be drawn (") + SDL_GetError() + ")";
        }
    } catch (const std::exception& e) {
        ahead.error = e.what();
    }
    if (!ahead.error.empty()) {
        ahead.stopped = true;
        return;
    }
    // Raised last: collectAhead() takes the surfaces below this count, so the surface has to be in
    // place already.
    ahead.done = next + 1;
}

int SdlAssets::drawAhead(void* ahead) {
    auto& a = *static_cast<Ahead*>(ahead);
    while (!a.stopped && a.done < a.jobs.size()) {
        drawNextAhead(a);
    }
    return 0;
}

// Starts the drawing of expected and larger pictures, and in later calls turns finished surfaces
// into textures. It returns true when a scene needed one of them and so had to wait.
bool SdlAssets::collectAhead() {
    if (!ahead_ && (!expected_.empty() || !redraws_.empty())) {
        ahead_ = std::make_unique<Ahead>();
        for (Sprite* sprite : std::exchange(expected_, {})) {
            ahead_->jobs.push_back({sprite, {sprite->widthPx, sprite->heightPx}});
        }
        // After the first pictures: the ones drawn again larger have a picture meanwhile.
        ahead_->jobs.insert(ahead_->jobs.end(), redraws_.begin(), redraws_.end());
        redraws_.clear();
        // Given its full length before the thread starts, so that storing a surface never moves
        // the others.
        ahead_->surfaces.assign(ahead_->jobs.size(), nullptr);
        // Glyphs of the run's own, apart from glyphs_, which the calling thread may use in
        // drawPictures() at the same time.
        ahead_->glyphs = openGlyphs();
        ahead_->thread = SDL_CreateThread(&SdlAssets::drawAhead, "zarvo-draw", ahead_.get());
        return false; // the first pictures come in the next frames
    }
    if (!ahead_) {
        return false;
    }
    Ahead& a = *ahead_;
    // Copied now, because the Ahead may be gone by the time it is returned.
    const bool waits = a.needed;
    const auto finished = [&a] { return a.stopped || a.done == a.jobs.size(); };
    if (!a.thread && a.needed) {
        // No thread to spare (a browser's page): all of them once a scene needs one. Drawn in
        // slices between frames instead, a picture's slice (a face takes 100-200 ms on a slow
        // phone) would hold up the next tap by as much.
        while (!finished()) {
            drawNextAhead(a);
        }
    } else if (a.needed) {
        SDL_WaitThread(a.thread, nullptr);
        a.thread = nullptr;
    }
    const std::size_t done = a.done;
    for (; a.collected < done; ++a.collected) {
        takeDrawn(*a.jobs[a.collected].sprite, std::exchange(a.surfaces[a.collected], nullptr));
    }
    if (finished()) {
        if (a.thread) {
            SDL_WaitThread(a.thread, nullptr);
            a.thread = nullptr;
        }
        // Moved out of the member, so that ahead_ is empty even when the error is thrown and a
        // later call can start a new run.
        const std::unique_ptr<Ahead> over = std::move(ahead_);
        if (!over->error.empty()) {
            throw AssetError(over->jobs[over->collected].sprite->name, over->error);
        }
    }
    return waits;
}

// Leaves only the kept pictures urgent. With toDraw_ holding A, B and C, expected_ holding D, and
// B kept, toDraw_ becomes B and expected_ becomes A, C, D.
void SdlAssets::deferAllBut(const std::vector<const Sprite*>& kept) {
    const auto isKept = [&kept](const Sprite* s) {
        return std::find(kept.begin(), kept.end(), s) != kept.end();
    };
    std::vector<Sprite*> deferred;
    std::erase_if(toDraw_, [&](Sprite* s) {
        if (isKept(s)) {
            return false;
        }
        deferred.push_back(s);
        return true;
    });
    // Ahead of the ones only expected: they were asked for.
    expected_.insert(expected_.begin(), deferred.begin(), deferred.end());
    if (current_ && !isKept(current_->sprite)) {
        current_->needed = false;
    }
}

// Works in small steps until the time is up or nothing is left. The clock is read after a step, so
// at least one is done even for zero seconds, and a long one can overrun. Files waiting to be
// decoded go first, each as a single step, while a drawing may spread over several calls through
// current_.
void SdlAssets::drawFor(double seconds) {
    const Uint64 end =
        SDL_GetPerformanceCounter() +
        static_cast<Uint64>(seconds * static_cast<double>(SDL_GetPerformanceFrequency()));
    do {
        if (!undecoded_.empty()) {
            const std::unique_ptr<Decoding> next = std::move(undecoded_.front());
            // Out of the queue before it is decoded, so that a broken file throws once and is not
            // met again in the next call.
            undecoded_.erase(undecoded_.begin());
            decode(next.get());
            takeDecoded(*next);
            continue;
        }
        if (!current_) {
            // What a scene asked for first, then what it expects, then what it shows larger.
            std::vector<Sprite*>& from = toDraw_.empty() ? expected_ : toDraw_;
            Job next;
            if (!from.empty()) {
                // The size is read only now, so an enlargement made by showsAt() while the sprite
                // waited is drawn straight away.
                next = {from.front(), {from.front()->widthPx, from.front()->heightPx}};
                from.erase(from.begin());
            } else if (!redraws_.empty()) {
                next = redraws_.front();
                redraws_.erase(redraws_.begin());
            } else {
                return;
            }
            // A redraw is never needed: it is chosen only when both lists are empty, and `from` is
            // then expected_.
            const bool needed = &from == &toDraw_ && next.sprite->texture == 0;
            if (!text_) {
                if (!glyphs_) {
                    glyphs_ = openGlyphs();
                }
                text_ = std::make_unique<art::TextRenderer>(*glyphs_);
            }
            std::optional<art::Drawing> drawing =
                art::startPicture(next.sprite->name, *text_, next.size.width);
            if (!drawing) {
                continue;
            }
            current_.emplace(Current{next.sprite, std::move(*drawing), needed, next.size.width});
        }
        bool more = false;
        try {
            more = current_->drawing.step();
        } catch (const std::exception& e) {
            const std::string name = current_->sprite->name;
            // Dropped before the throw, so that the next call begins another picture instead of
            // stepping the failed one.
            current_.reset();
            throw AssetError(name, std::string("cannot be drawn (") + e.what() + ")");
        }
        if (!more) {
            Sprite& done = *current_->sprite;
            const art::Image image = current_->drawing.take();
            // Cleared before the texture is made, as takeDrawn() may throw and the drawing has
            // already given up its image.
            current_.reset();
            takeDrawn(done, image);
        }
    } while (SDL_GetPerformanceCounter() < end);
}

bool SdlAssets::finishLoading() {
    // Drawing in steps, the page draws them between its frames (drawFor).
    const bool waited = !inSteps_ && (collectAhead() || !toDraw_.empty());
    // The result above is worked out before this call, which empties toDraw_. It tells whether
    // drawn pictures held up the frame; waiting for decoders does not count.
    if (!inSteps_) {
        drawPictures();
    }
    // Also the way out when working in steps, as sprite() then queues files in undecoded_ and
    // leaves this list empty.
    if (decoding_.empty()) {
        return waited;
    }
    const auto done = waitForDecoders();
    try {
        for (const auto& d : done) {
            takeDecoded(*d);
        }
    } catch (...) {
        // One bad picture ends the loop, so the surfaces not yet taken are freed here; those taken
        // are null.
        for (const auto& d : done) {
            SDL_FreeSurface(d->surface);
        }
        throw;
    }
#ifdef __GLIBC__
    // The decoders' scratch memory sits freed in the worker threads' heaps; give it back.
    malloc_trim(0);
#endif
    return waited;
}

// Each sound is loaded once and kept. The reference points into a Sound on the heap, which stays
// where it is as the map grows.
const AudioClip& SdlAssets::clip(std::string_view path) {
    if (auto it = sounds_.find(path); it != sounds_.end()) {
        return it->second->clip;
    }
    // The game's own sounds are synthesised, not read: the same bytes as their files.
    const std::optional<art::synth::Samples> synthesised =
        drawsOwn_ ? art::synthesiseSound(path) : std::nullopt;
    const std::string bytes =
        synthesised ? art::wavBytes(*synthesised) : read(path, [&](std::string_view head) {
            // Checked in the bound callback, so that a file of another kind is refused before it
            // is read whole.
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
    // The clip's handle is the address of the samples beside it in the same Sound, so the two must
    // live and go together.
    sound->clip = {std::string(path), reinterpret_cast<std::uintptr_t>(&sound->samples)};
    const AudioClip& ref = sound->clip;
    sounds_.emplace(std::string(path), std::move(sound));
    return ref;
}

std::string SdlAssets::text(std::string_view path, std::size_t maxBytes) {
    // Nothing is kept, unlike in open(): a second call reads the file again.
    return read(path, atMost(maxBytes));
}

} // namespace platform::sdl
