#include "sdl/FramePainter.hpp"

#include "sdl/SpriteTexture.hpp"
#include "sdl/TextPainter.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace platform::sdl {

namespace {

SDL_Color sdlColor(Color c) {
    auto byte = [](float v) {
        return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

Uint8 modulate(Uint8 a, Uint8 b) {
    return static_cast<Uint8>((a * b + 127) / 255);
}

// A quad's two triangles, split along the bottom-right to top-left diagonal.
constexpr int kQuadIndices[6] = {0, 1, 3, 1, 2, 3};

// Corners this close to a pixel grid line's direction make an upright rectangle: what a turn of
// exactly 0 or 180 degrees leaves of float rounding.
constexpr float kUpright = 0.01f;

// A translucent fill larger than this many pixels is copied from a strip of its colour: SDL has
// a SIMD loop for a picture's own alpha, but blends filled rectangles one pixel at a time.
constexpr long kStripFromPixels = 64L * 64L;
constexpr int kStripRows = 32;

const SpriteTexture* pictureOf(const Sprite* sprite) {
    return sprite ? reinterpret_cast<const SpriteTexture*>(sprite->texture) : nullptr;
}

// SDL's software renderer truncates a rectangle's corner and size to whole pixels; the same here,
// so that a rectangle lands where it always did.
PixelRect truncated(float x, float y, float w, float h) {
    return {static_cast<int>(x), static_cast<int>(y), static_cast<int>(w), static_cast<int>(h)};
}

SDL_Rect sdlRect(const PixelRect& r) {
    return {r.x, r.y, r.w, r.h};
}

// A band of a picture drawn at `dst`, turned round as the picture is.
PixelRect placed(const PixelRect& band, const PixelRect& dst, SDL_RendererFlip flip) {
    if (band.empty()) {
        return {};
    }
    PixelRect r = band;
    if (flip & SDL_FLIP_HORIZONTAL) {
        r.x = dst.w - band.right();
    }
    if (flip & SDL_FLIP_VERTICAL) {
        r.y = dst.h - band.bottom();
    }
    r.x += dst.x;
    r.y += dst.y;
    return r;
}

bool isSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && info.name &&
           std::string_view(info.name) == "software";
}

} // namespace

FramePainter::Strategy FramePainter::strategyFor(SDL_Renderer* renderer) {
    return isSoftware(renderer) ? Strategy::Cut : Strategy::Whole;
}

FramePainter::FramePainter(SDL_Renderer* renderer, TextPainter& text, Screen screen)
    : FramePainter(renderer, text, screen, strategyFor(renderer)) {}

FramePainter::FramePainter(SDL_Renderer* renderer, TextPainter& text, Screen screen,
                           Strategy strategy)
    : renderer_(renderer), strategy_(strategy), softwareTriangles_(isSoftware(renderer)),
      text_(text), screen_(screen), scaled_(renderer) {}

FramePainter::~FramePainter() {
    SDL_DestroyTexture(strip_);
}

FramePainter::Output FramePainter::output() const {
    Output o;
    SDL_GetRendererOutputSize(renderer_, &o.width, &o.height);
    if (o.width <= 0 || o.height <= 0 || screen_.width <= 0 || screen_.height <= 0) {
        return o;
    }
    // As SDL letterboxes a logical size: the whole width or the whole height, centred.
    const float want = static_cast<float>(screen_.width) / static_cast<float>(screen_.height);
    const float real = static_cast<float>(o.width) / static_cast<float>(o.height);
    if (std::fabs(want - real) < 0.0001f || want > real) {
        o.scale = static_cast<float>(o.width) / static_cast<float>(screen_.width);
        if (std::fabs(want - real) >= 0.0001f) {
            o.offset.y = std::floor(
                (o.height - static_cast<int>(std::ceil(screen_.height * o.scale))) / 2.0f);
        }
    } else {
        o.scale = static_cast<float>(o.height) / static_cast<float>(screen_.height);
        o.offset.x =
            std::floor((o.width - static_cast<int>(std::ceil(screen_.width * o.scale))) / 2.0f);
    }
    return o;
}

Vec2 FramePainter::project(const RenderList::View& view, Vec3 world) const {
    const float pixelsPerUnit = static_cast<float>(screen_.height) / (2.0f * view.orthographicSize);
    return out_.at({screen_.width * 0.5f + (world.x - view.centre.x) * pixelsPerUnit,
                    screen_.height * 0.5f - (world.y - view.centre.y) * pixelsPerUnit});
}

void FramePainter::addTurned(const SpriteTexture* picture, SDL_Color colour, bool flipX,
                             Corners p) {
    static constexpr float kU[4] = {0.0f, 1.0f, 1.0f, 0.0f};
    static constexpr float kV[4] = {1.0f, 1.0f, 0.0f, 0.0f};
    Item item;
    item.kind = Item::Kind::Triangles;
    item.colour = colour;
    item.texture = picture ? picture->texture : nullptr;
    item.blend = SDL_BLENDMODE_BLEND;
    // Turned, a picture is drawn from a copy at about its size on screen with a clear pixel
    // round it, on a quad grown by that pixel: the filter smooths its edges and its inside is
    // as crisp as an upright copy.
    const Vec2 across = p[1] - p[0];
    const Vec2 down = p[3] - p[0];
    const int w = static_cast<int>(std::lround(glm::length(across)));
    const int h = static_cast<int>(std::lround(glm::length(down)));
    if (picture && w >= 2 && h >= 2) {
        if (SDL_Texture* copy = scaled_.at(*picture, w, h, true).texture) {
            item.texture = copy;
            const Vec2 u = across / static_cast<float>(w);
            const Vec2 v = down / static_cast<float>(h);
            p[0] += -u - v;
            p[1] += u - v;
            p[2] += u + v;
            p[3] += -u + v;
        }
    }
    // SDL's software triangles put their corners on whole pixels and spread a texture from its
    // first pixel to its last over them, not over its whole width: drawn so on GL too, a turned
    // card samples the same pixels on either renderer.
    Vec2 texels{1.0f};
    if (!softwareTriangles_) {
        int w = 0;
        int h = 0;
        if (item.texture && SDL_QueryTexture(item.texture, nullptr, nullptr, &w, &h) == 0 &&
            w > 0 && h > 0) {
            texels = {(w - 1.0f) / static_cast<float>(w), (h - 1.0f) / static_cast<float>(h)};
        }
        for (Vec2& corner : p) {
            corner = glm::trunc(corner);
        }
    }
    Vec2 low = p[0];
    Vec2 high = p[0];
    for (int i = 0; i < 4; ++i) {
        item.corners[i].position = {p[i].x, p[i].y};
        item.corners[i].color = colour;
        item.corners[i].tex_coord = {(flipX ? 1.0f - kU[i] : kU[i]) * texels.x, kV[i] * texels.y};
        low = glm::min(low, p[i]);
        high = glm::max(high, p[i]);
    }
    const int x0 = static_cast<int>(std::floor(low.x)) - 1;
    const int y0 = static_cast<int>(std::floor(low.y)) - 1;
    item.dst = {x0, y0, static_cast<int>(std::ceil(high.x)) + 2 - x0,
                static_cast<int>(std::ceil(high.y)) + 2 - y0};
    items_.push_back(item);
}

void FramePainter::addFlat(Item item, const SpriteTexture* picture) {
    item.kind = Item::Kind::Fill;
    if (picture) {
        const SDL_Color c = item.colour;
        item.colour = {modulate(picture->colour.r, c.r), modulate(picture->colour.g, c.g),
                       modulate(picture->colour.b, c.b), modulate(picture->colour.a, c.a)};
    }
    item.blend = item.colour.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    if (item.colour.a == 255) {
        item.opaque[0] = item.dst;
    }
    items_.push_back(item);
}

void FramePainter::addPicture(Item item, const SpriteTexture& picture) {
    const bool solid = item.colour.a == 255;
    ScaledTextures::Scaled scaled;
    if (strategy_ == Strategy::Cut) {
        // Turned over and tinted in the copy: copied 1:1 and cut like any other.
        scaled = scaled_.at(picture, item.dst.w, item.dst.h, Look{item.flip, item.colour});
        if (scaled.texture) {
            item.flip = SDL_FLIP_NONE;
            if (scaled.tinted) {
                item.colour = {255, 255, 255, 255};
            }
        }
    } else if (item.dst.w != picture.width || item.dst.h != picture.height) {
        // GL scales for nothing: drawn from the halving it would make a copy from, a size
        // that changes in every frame costs no copy in every frame.
        const ScaledTextures::Level level = scaled_.levelFor(picture, item.dst.w, item.dst.h);
        if (level.texture) {
            item.texture = level.texture;
            item.src = {0, 0, level.width, level.height};
            item.blend = picture.opaque && solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
            if (solid) {
                const std::array<PixelRect, 2> bands = scaledBands(
                    picture.opaqueBands, picture.width, picture.height, item.dst.w, item.dst.h);
                for (std::size_t i = 0; i < bands.size(); ++i) {
                    item.opaque[i] = placed(bands[i], item.dst, item.flip);
                }
            }
            items_.push_back(item);
            return;
        }
    }
    std::array<PixelRect, 2> bands = scaled.opaqueBands;
    if (scaled.texture) {
        item.texture = scaled.texture;
        item.src = {0, 0, item.dst.w, item.dst.h};
        item.oneToOne = item.flip == SDL_FLIP_NONE;
        if (item.oneToOne && !scaled.clearMiddle.empty()) {
            item.clear = placed(scaled.clearMiddle, item.dst, item.flip);
        }
    } else {
        item.texture = picture.texture;
        item.src = {0, 0, picture.width, picture.height};
        bands =
            scaledBands(picture.opaqueBands, picture.width, picture.height, item.dst.w, item.dst.h);
    }
    item.blend = picture.opaque && solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    if (solid) {
        for (std::size_t i = 0; i < bands.size(); ++i) {
            item.opaque[i] = placed(bands[i], item.dst, item.flip);
        }
    }
    items_.push_back(item);
}

void FramePainter::addQuad(const RenderList::Quad& quad, const Corners& p) {
    // Corners run bottom-left, bottom-right, top-right, top-left; the texture's rows run from
    // the top. A card turned half-way round brings its left edge to the right, so its face shows
    // mirrored unless flipX undoes it.
    const SpriteTexture* picture = pictureOf(quad.sprite);
    const SDL_Color colour = sdlColor(quad.color);
    const bool upright =
        std::fabs(p[0].y - p[1].y) <= kUpright && std::fabs(p[3].y - p[2].y) <= kUpright &&
        std::fabs(p[0].x - p[3].x) <= kUpright && std::fabs(p[1].x - p[2].x) <= kUpright;
    if (!upright) {
        addTurned(picture, colour, quad.flipX, p);
        return;
    }
    const float left = std::min({p[0].x, p[1].x, p[2].x, p[3].x});
    const float right = std::max({p[0].x, p[1].x, p[2].x, p[3].x});
    const float top = std::min({p[0].y, p[1].y, p[2].y, p[3].y});
    const float bottom = std::max({p[0].y, p[1].y, p[2].y, p[3].y});
    Item item;
    item.colour = colour;
    item.dst = truncated(left, top, right - left, bottom - top);
    if (item.dst.empty()) {
        return; // a card edge-on
    }
    const bool mirrored = (p[1].x < p[0].x) != quad.flipX;
    const bool upsideDown = p[3].y > p[0].y;
    item.flip = static_cast<SDL_RendererFlip>((mirrored ? SDL_FLIP_HORIZONTAL : 0) |
                                              (upsideDown ? SDL_FLIP_VERTICAL : 0));
    if (!picture || picture->uniform) {
        addFlat(item, picture);
    } else {
        addPicture(item, *picture);
    }
}

void FramePainter::addText(std::string_view text, float pixelHeight, Color colour, Vec2 centre,
                           float maxWidth, bool upsideDown, bool alignLeft) {
    // The software renderer would turn an upside-down text over in every frame: turned once.
    const bool turnedCopy = upsideDown && strategy_ == Strategy::Cut;
    const TextPainter::Image* image =
        text_.image(text, pixelHeight * out_.scale, colour, maxWidth * out_.scale, turnedCopy);
    if (!image) {
        return;
    }
    Vec2 at = out_.at(centre);
    if (alignLeft) {
        // The reader's left is the screen's right on a text turned half round.
        const float slack = 0.5f * (maxWidth * out_.scale - static_cast<float>(image->width));
        at.x += std::max(0.0f, slack) * (upsideDown ? 1.0f : -1.0f);
    }
    Item item;
    item.texture = image->texture;
    item.src = {0, 0, image->width, image->height};
    item.dst = truncated(at.x - image->width * 0.5f, at.y - image->height * 0.5f,
                         static_cast<float>(image->width), static_cast<float>(image->height));
    // The alpha is applied when drawing, so a fading label does not make a texture per step.
    item.colour = {255, 255, 255, sdlColor(colour).a};
    if (upsideDown && !turnedCopy) {
        item.flip = static_cast<SDL_RendererFlip>(SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL);
    }
    item.oneToOne = item.flip == SDL_FLIP_NONE;
    items_.push_back(item);
}

void FramePainter::addLabel(const RenderList::Label& label, const Corners& p, float pixelsPerUnit) {
    // The label's rectangle in logical pixels: text sizes are logical, the painter scales them.
    Vec2 centre{0.0f};
    for (const Vec2& c : p) {
        centre += (c - out_.offset) / out_.scale * 0.25f;
    }
    // A text does not wrap: one too long for its rectangle is drawn smaller to fit.
    const Vec2 along = p[1] - p[0];
    const float width = glm::length(along) / out_.scale;
    // A label turned half-way round faces someone across the table: drawn upside down.
    const bool upsideDown = along.x < 0.0f;
    addText(label.text, label.fontHeight * pixelsPerUnit, label.color, centre, width, upsideDown,
            label.alignLeft);
}

template <class Place>
void FramePainter::addLayer(const RenderList::Layer& layer, Place place, float pixelsPerUnit) {
    for (const auto& [isLabel, index] : layer.order) {
        if (isLabel) {
            const RenderList::Label& label = layer.labels[index];
            addLabel(label, place(label.corners), pixelsPerUnit);
        } else {
            const RenderList::Quad& image = layer.images[index];
            addQuad(image, place(image.corners));
        }
    }
}

void FramePainter::addFill(const Rect& logical, Color c) {
    const Vec2 a = out_.at({logical.x, logical.y});
    Item item;
    item.kind = Item::Kind::Fill;
    item.colour = sdlColor(c);
    // SDL draws a fill at least one pixel wide and high.
    item.dst = truncated(a.x, a.y, logical.w * out_.scale, logical.h * out_.scale);
    item.dst.w = std::max(item.dst.w, 1);
    item.dst.h = std::max(item.dst.h, 1);
    item.blend = item.colour.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    if (item.colour.a == 255) {
        item.opaque[0] = item.dst;
    }
    items_.push_back(item);
}

void FramePainter::cull() {
    // From the last item back: each is seen through what the later ones leave uncovered.
    coverage_.clear();
    pieces_.clear();
    tally_ = {};
    tally_.items = static_cast<int>(items_.size());
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        Item& item = *it;
        if (item.clear.empty()) {
            item.sight = coverage_.visible(item.dst, scratch_);
        } else {
            // A picture with a clear middle (an outline) is drawn round it, as if covered there.
            Coverage withMiddle = coverage_;
            withMiddle.add(item.clear);
            item.sight = withMiddle.visible(item.dst, scratch_);
        }
        if (item.sight == Coverage::Sight::Pieces && strategy_ == Strategy::Whole) {
            item.sight = onlyCornersShow(item) ? Coverage::Sight::Hidden : Coverage::Sight::Whole;
        } else if (item.sight == Coverage::Sight::Pieces) {
            if (item.kind == Item::Kind::Fill || item.oneToOne) {
                item.firstPiece = pieces_.size();
                item.pieces = scratch_.size();
                pieces_.insert(pieces_.end(), scratch_.begin(), scratch_.end());
                ++tally_.cut;
            } else {
                item.sight = Coverage::Sight::Whole;
            }
        }
        tally_.hidden += item.sight == Coverage::Sight::Hidden;
        for (const PixelRect& r : item.opaque) {
            coverage_.add(r);
        }
    }
    clear_ =
        coverage_.visible({0, 0, out_.width, out_.height}, scratch_) != Coverage::Sight::Hidden;
    tally_.cleared = clear_;
}

bool FramePainter::onlyCornersShow(const Item& item) {
    // Its opaque bands run edge to edge across and down: what is left round them are its own
    // rounded corners, which the cards over it, of its shape, leave showing.
    bool any = false;
    for (const PixelRect& band : item.opaque) {
        if (band.empty()) {
            continue;
        }
        any = true;
        if (coverage_.visible(band, scratch_) != Coverage::Sight::Hidden) {
            return false;
        }
    }
    return any;
}

bool FramePainter::paintStrip(SDL_Color colour) {
    if (strip_ && stripWidth_ < out_.width) {
        SDL_DestroyTexture(strip_);
        strip_ = nullptr;
    }
    if (!strip_) {
        stripWidth_ = out_.width;
        strip_ = SDL_CreateTexture(renderer_, pictureFormat(renderer_, true),
                                   SDL_TEXTUREACCESS_STREAMING, stripWidth_, kStripRows);
        if (!strip_) {
            return false;
        }
        stripColour_.reset();
    }
    const Uint32 rgb = (Uint32(colour.r) << 16) | (Uint32(colour.g) << 8) | colour.b;
    if (stripColour_ != rgb) {
        void* pixels = nullptr;
        int pitch = 0;
        Uint32 format = 0;
        SDL_QueryTexture(strip_, &format, nullptr, nullptr, nullptr);
        if (SDL_LockTexture(strip_, nullptr, &pixels, &pitch) != 0) {
            return false;
        }
        SDL_PixelFormat* f = SDL_AllocFormat(format);
        const Uint32 pixel = f ? SDL_MapRGB(f, colour.r, colour.g, colour.b) : 0;
        SDL_FreeFormat(f);
        for (int y = 0; y < kStripRows; ++y) {
            Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels) + y * pitch);
            std::fill(row, row + stripWidth_, pixel);
        }
        SDL_UnlockTexture(strip_);
        stripColour_ = rgb;
    }
    SDL_SetTextureBlendMode(strip_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(strip_, colour.a);
    return true;
}

void FramePainter::copyPiece(const Item& item, const SDL_Rect& src, const PixelRect& dst) {
    const auto copy = [&](const PixelRect& part, SDL_BlendMode blend) {
        SDL_SetTextureBlendMode(item.texture, blend);
        const SDL_Rect from{src.x + (part.x - dst.x), src.y + (part.y - dst.y), part.w, part.h};
        const SDL_Rect to = sdlRect(part);
        SDL_RenderCopy(renderer_, item.texture, &from, &to);
        ++tally_.calls;
    };
    if (item.blend == SDL_BLENDMODE_NONE || strategy_ != Strategy::Cut ||
        (item.opaque[0].empty() && item.opaque[1].empty())) {
        copy(dst, item.blend);
        return;
    }
    // The opaque bands copied as they are, the rim round them blended: most of a card's pixels
    // need no blending.
    interior_.clear();
    for (const PixelRect& band : item.opaque) {
        const PixelRect part = intersection(band, dst);
        if (part.empty()) {
            continue;
        }
        // The second band less what the first has copied.
        switch (interior_.visible(part, rim_)) {
        case Coverage::Sight::Hidden:
            break;
        case Coverage::Sight::Whole:
            copy(part, SDL_BLENDMODE_NONE);
            break;
        case Coverage::Sight::Pieces:
            for (const PixelRect& p : rim_) {
                copy(p, SDL_BLENDMODE_NONE);
            }
            break;
        }
        interior_.add(part);
    }
    switch (interior_.visible(dst, rim_)) {
    case Coverage::Sight::Hidden:
        break;
    case Coverage::Sight::Whole:
        copy(dst, SDL_BLENDMODE_BLEND); // untouched, or in too many pieces to be worth it
        break;
    case Coverage::Sight::Pieces:
        for (const PixelRect& part : rim_) {
            copy(part, SDL_BLENDMODE_BLEND);
        }
        break;
    }
}

void FramePainter::drawItem(const Item& item) {
    if (item.sight == Coverage::Sight::Hidden) {
        return;
    }
    const bool inPieces = item.sight == Coverage::Sight::Pieces;
    const PixelRect* first = inPieces ? &pieces_[item.firstPiece] : &item.dst;
    const PixelRect* last = inPieces ? first + item.pieces : first + 1;
    switch (item.kind) {
    case Item::Kind::Fill: {
        if (strategy_ == Strategy::Cut && item.blend != SDL_BLENDMODE_NONE &&
            static_cast<long>(item.dst.w) * item.dst.h >= kStripFromPixels &&
            paintStrip(item.colour)) {
            for (const PixelRect* r = first; r != last; ++r) {
                for (int y = r->y; y < r->bottom(); y += kStripRows) {
                    const int rows = std::min(kStripRows, r->bottom() - y);
                    const SDL_Rect src{0, 0, r->w, rows};
                    const SDL_Rect dst{r->x, y, r->w, rows};
                    SDL_RenderCopy(renderer_, strip_, &src, &dst);
                    ++tally_.calls;
                }
            }
            break;
        }
        SDL_SetRenderDrawBlendMode(renderer_, item.blend);
        SDL_SetRenderDrawColor(renderer_, item.colour.r, item.colour.g, item.colour.b,
                               item.colour.a);
        for (const PixelRect* r = first; r != last; ++r) {
            const SDL_Rect rect = sdlRect(*r);
            SDL_RenderFillRect(renderer_, &rect);
            ++tally_.calls;
        }
        break;
    }
    case Item::Kind::Copy: {
        SDL_SetTextureColorMod(item.texture, item.colour.r, item.colour.g, item.colour.b);
        SDL_SetTextureAlphaMod(item.texture, item.colour.a);
        if (!item.oneToOne) {
            // Scaled or turned over by SDL as it copies: whole.
            SDL_SetTextureBlendMode(item.texture, item.blend);
            const SDL_Rect dst = sdlRect(item.dst);
            if (item.flip == SDL_FLIP_NONE) {
                SDL_RenderCopy(renderer_, item.texture, &item.src, &dst);
            } else {
                SDL_RenderCopyEx(renderer_, item.texture, &item.src, &dst, 0.0, nullptr, item.flip);
            }
            ++tally_.calls;
            break;
        }
        for (const PixelRect* r = first; r != last; ++r) {
            // Pieces are cut from a pixel-for-pixel copy: the same offset in the texture.
            const SDL_Rect src{item.src.x + (r->x - item.dst.x), item.src.y + (r->y - item.dst.y),
                               r->w, r->h};
            copyPiece(item, src, *r);
        }
        break;
    }
    case Item::Kind::Triangles:
        if (item.texture) {
            // The vertices carry the colour; the texture's own modulation stays neutral.
            SDL_SetTextureBlendMode(item.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureColorMod(item.texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(item.texture, 255);
        }
        SDL_RenderGeometry(renderer_, item.texture, item.corners.data(), 4, kQuadIndices, 6);
        ++tally_.calls;
        break;
    }
}

void FramePainter::batchItem(const Item& item) {
    if (item.kind == Item::Kind::Triangles) {
        batch_.add(item.texture, item.blend, item.corners);
        return;
    }
    // The rectangle's corners round from the top left, and where they are in the texture.
    const float x0 = static_cast<float>(item.dst.x);
    const float y0 = static_cast<float>(item.dst.y);
    const float x1 = static_cast<float>(item.dst.right());
    const float y1 = static_cast<float>(item.dst.bottom());
    float u0 = 0.0f, v0 = 0.0f, u1 = 1.0f, v1 = 1.0f;
    if (item.texture) {
        int w = 0;
        int h = 0;
        SDL_QueryTexture(item.texture, nullptr, nullptr, &w, &h);
        if (w > 0 && h > 0) {
            u0 = static_cast<float>(item.src.x) / w;
            u1 = static_cast<float>(item.src.x + item.src.w) / w;
            v0 = static_cast<float>(item.src.y) / h;
            v1 = static_cast<float>(item.src.y + item.src.h) / h;
        }
        if (item.flip & SDL_FLIP_HORIZONTAL) {
            std::swap(u0, u1);
        }
        if (item.flip & SDL_FLIP_VERTICAL) {
            std::swap(v0, v1);
        }
    }
    const SDL_Color c = item.colour;
    batch_.add(item.kind == Item::Kind::Copy ? item.texture : nullptr, item.blend,
               {SDL_Vertex{{x0, y0}, c, {u0, v0}}, SDL_Vertex{{x1, y0}, c, {u1, v0}},
                SDL_Vertex{{x1, y1}, c, {u1, v1}}, SDL_Vertex{{x0, y1}, c, {u0, v1}}});
}

void FramePainter::draw(const RenderList& list) {
    out_ = output();
    items_.clear();
    const auto inView = [&](const std::array<Vec3, 4>& corners) {
        Corners p;
        for (std::size_t i = 0; i < p.size(); ++i) {
            p[i] = project(list.view, corners[i]);
        }
        return p;
    };
    const auto onScreen = [&](const std::array<Vec3, 4>& corners) {
        Corners p;
        for (std::size_t i = 0; i < p.size(); ++i) {
            p[i] = out_.at({corners[i].x, corners[i].y});
        }
        return p;
    };
    for (const RenderList::Quad& q : list.world) {
        addQuad(q, inView(q.corners));
    }
    addLayer(list.canvas, inView,
             static_cast<float>(screen_.height) / (2.0f * list.view.orthographicSize));
    addLayer(list.overlay, onScreen, 1.0f);
    if (list.fade.a > 0.0f) {
        // The whole output, the felt round a portrait picture included: a scene change goes
        // to black everywhere.
        addFill({-out_.offset.x / out_.scale, -out_.offset.y / out_.scale,
                 static_cast<float>(out_.width) / out_.scale,
                 static_cast<float>(out_.height) / out_.scale},
                list.fade);
    }
    cull();

    // Drawn in output pixels: SDL's logical size is off meanwhile, and on again for the input.
    SDL_RenderSetLogicalSize(renderer_, 0, 0);
    if (clear_) {
        const SDL_Color clear = sdlColor(list.view.clearColor);
        SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
        SDL_RenderClear(renderer_);
        ++tally_.calls;
    }
    for (const Item& item : items_) {
        if (strategy_ == Strategy::Cut) {
            drawItem(item);
        } else if (item.sight != Coverage::Sight::Hidden) {
            batchItem(item);
        }
    }
    batch_.flush();
    tally_.calls += batch_.takeCalls();
    SDL_RenderSetLogicalSize(renderer_, screen_.width, screen_.height);
    scaled_.endFrame();
    text_.endFrame();
}

} // namespace platform::sdl
