#pragma once

#include "engine/Camera.hpp"
#include "engine/RenderList.hpp"
#include "sdl/Coverage.hpp"
#include "sdl/GeometryBatch.hpp"
#include "sdl/ScaledTextures.hpp"

#include <SDL_blendmode.h>
#include <SDL_pixels.h>
#include <SDL_render.h>

#include <array>
#include <optional>
#include <vector>

namespace platform::sdl {

class TextPainter;
struct SpriteTexture;

// Puts a frame's render list on the renderer, in output pixels: the world's sprites, the canvas,
// the overlays, then the scene fade. Upright sprites are drawn as rectangles copied pixel for
// pixel from a copy of their picture at the size they are drawn at; only turned sprites go
// through triangles. How the rest is done depends on what the renderer pays for:
// - SDL's software renderer pays for pixels: whatever later items paint over with fully opaque
//   pixels is not drawn, or only in the parts that still show (the cards deep in a stack); a
//   card's opaque middle is copied without blending and only its anti-aliased rim is blended;
//   mirrored and tinted pictures are drawn from copies made turned and tinted, so that SDL copies
//   them with its fast loops.
// - GL pays for calls: every item that shows is drawn once and whole, and a card of which only
//   its own corners would show under later cards is not drawn at all.
class FramePainter {
public:
    enum class Strategy {
        Cut,   // for SDL's software renderer
        Whole, // for GL, GLES and WebGL
    };
    // The strategy for this renderer.
    static Strategy strategyFor(SDL_Renderer* renderer);

    FramePainter(SDL_Renderer* renderer, TextPainter& text, Screen screen);
    // With a strategy of the caller's (the tests draw both on GL). The Whole strategy draws
    // through SDL_RenderGeometry, which SDL's software renderer samples at the nearest pixel.
    FramePainter(SDL_Renderer* renderer, TextPainter& text, Screen screen, Strategy strategy);
    FramePainter(const FramePainter&) = delete;
    FramePainter& operator=(const FramePainter&) = delete;
    ~FramePainter();

    Strategy strategy() const { return strategy_; }

    void draw(const RenderList& list);
    // The game's pixels took another size (the window's).
    void setScreen(Screen screen) { screen_ = screen; }

    // What the last frame drew, for tests and benchmarks.
    struct Tally {
        int items = 0;  // rectangles, labels and turned quads
        int hidden = 0; // items not drawn at all: covered by later ones
        int cut = 0;    // items drawn only in the pieces that show
        int calls = 0;  // SDL's drawing calls: clears, copies, fills and geometry
        bool cleared = false;
    };
    const Tally& lastFrame() const { return tally_; }

private:
    struct Item {
        enum class Kind { Copy, Fill, Triangles };
        Kind kind = Kind::Copy;
        SDL_Texture* texture = nullptr;
        SDL_Rect src{}; // Copy: the part of the texture drawn
        PixelRect dst;  // Copy, Fill: where; Triangles: the box round them
        SDL_RendererFlip flip = SDL_FLIP_NONE;
        SDL_Color colour{255, 255, 255, 255};
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        bool oneToOne = false; // Copy, pixel for pixel and unflipped: drawable in pieces
        std::array<SDL_Vertex, 4> corners{}; // Triangles
        std::array<PixelRect, 2> opaque{};   // what it paints fully opaque
        PixelRect clear{};                   // what it leaves untouched: not drawn
        Coverage::Sight sight = Coverage::Sight::Whole;
        std::size_t firstPiece = 0;
        std::size_t pieces = 0;
    };
    // Logical pixels to output pixels: the letterbox SDL would make of a changed window.
    struct Output {
        int width = 0;
        int height = 0;
        float scale = 1.0f;
        Vec2 offset{0.0f};
        Vec2 at(Vec2 logical) const { return logical * scale + offset; }
    };

    Output output() const;
    // World units to output pixels under the view's orthographic camera.
    Vec2 project(const RenderList::View& view, Vec3 world) const;
    // An item's corners in output pixels.
    using Corners = std::array<Vec2, 4>;
    void addQuad(const RenderList::Quad& quad, const Corners& p);
    // A sprite turned by other than a right angle: two triangles.
    void addTurned(const SpriteTexture* picture, SDL_Color colour, bool flipX, Corners p);
    // A plain rectangle, or a picture of one colour: a fill of `item.dst`.
    void addFlat(Item item, const SpriteTexture* picture);
    // A picture copied into `item.dst`, turned over as `item.flip` says.
    void addPicture(Item item, const SpriteTexture& picture);
    // `pixelsPerUnit`: logical pixels per unit of the label's font height.
    void addLabel(const RenderList::Label& label, const Corners& p, float pixelsPerUnit);
    // `place` maps an item's corners to output pixels.
    template <class Place>
    void addLayer(const RenderList::Layer& layer, Place place, float pixelsPerUnit);
    // `centre` and the sizes in logical pixels.
    // `alignLeft`: the text starts at the left edge of the `maxWidth` wide box round `centre`
    // (as its reader sees it) instead of sitting in its middle.
    void addText(std::string_view text, float pixelHeight, Color colour, Vec2 centre,
                 float maxWidth = 0.0f, bool upsideDown = false, bool alignLeft = false);
    void addFill(const Rect& logical, Color colour);
    void cull();
    // Under later items only its own corners would show: for the Whole strategy, not drawn.
    bool onlyCornersShow(const Item& item);
    // The Cut strategy: an item in the pieces that show, each its own call.
    void drawItem(const Item& item);
    // The Whole strategy: an item whole, in the batch of its texture.
    void batchItem(const Item& item);
    // A copy of `src` of `item.texture` to `dst`, pixel for pixel; its opaque middle unblended.
    void copyPiece(const Item& item, const SDL_Rect& src, const PixelRect& dst);
    // Readies the strip for a translucent fill of `colour`; false when it cannot be had.
    bool paintStrip(SDL_Color colour);

    SDL_Renderer* renderer_;
    Strategy strategy_;
    bool softwareTriangles_; // SDL's software renderer, whose triangles the others follow
    TextPainter& text_;
    Screen screen_;
    ScaledTextures scaled_;
    Output out_;
    std::vector<Item> items_;
    std::vector<PixelRect> pieces_;
    std::vector<PixelRect> scratch_;
    Coverage coverage_;
    GeometryBatch batch_{renderer_};
    Coverage interior_;          // one item's opaque bands, for copyPiece
    std::vector<PixelRect> rim_; // what copyPiece blends
    bool clear_ = true;
    // Rows of one colour in the window's format, for translucent fills.
    SDL_Texture* strip_ = nullptr;
    int stripWidth_ = 0;
    std::optional<Uint32> stripColour_;
    Tally tally_;
};

} // namespace platform::sdl
