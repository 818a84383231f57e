#pragma once

#include "engine/Camera.hpp"
#include "engine/RenderList.hpp"
#include "sdl/Coverage.hpp"
#include "sdl/ScaledTextures.hpp"

#include <SDL_blendmode.h>
#include <SDL_pixels.h>
#include <SDL_render.h>

#include <array>
#include <optional>
#include <vector>

namespace platform::sdl {

class TextPainter;

// Puts a frame's render list on the renderer, in output pixels: the world's sprites, the canvas,
// the overlays, then the scene fade. SDL's software renderer is fast only on its rectangle
// path, so every upright sprite is drawn as a rectangle copied pixel for pixel from a copy of its
// picture at the size it is drawn at, without blending when it is opaque; only turned sprites
// go through triangles. Whatever later items paint over with fully opaque pixels is not drawn
// (the cards deep in a stack), or only the parts of it that still show.
class FramePainter {
public:
    FramePainter(SDL_Renderer* renderer, TextPainter& text, Screen screen);
    FramePainter(const FramePainter&) = delete;
    FramePainter& operator=(const FramePainter&) = delete;
    ~FramePainter();

    void draw(const RenderList& list);

    // What the last frame drew, for tests and benchmarks.
    struct Tally {
        int items = 0;  // rectangles, labels and turned quads
        int hidden = 0; // items not drawn at all: covered by later ones
        int cut = 0;    // items drawn only in the pieces that show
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
    void addQuad(const RenderList::Quad& quad, Corners p);
    // `pixelsPerUnit`: logical pixels per unit of the label's font height.
    void addLabel(const RenderList::Label& label, const Corners& p, float pixelsPerUnit);
    // `place` maps an item's corners to output pixels.
    template <class Place>
    void addLayer(const RenderList::Layer& layer, Place place, float pixelsPerUnit);
    // `centre` and the sizes in logical pixels.
    void addText(std::string_view text, float pixelHeight, Color colour, Vec2 centre,
                 float maxWidth = 0.0f, bool upsideDown = false);
    void addFill(const Rect& logical, Color colour);
    void cull();
    void drawItem(const Item& item);
    // Readies the strip for a translucent fill of `colour`; false when it cannot be had.
    bool paintStrip(SDL_Color colour);

    SDL_Renderer* renderer_;
    TextPainter& text_;
    Screen screen_;
    ScaledTextures scaled_;
    Output out_;
    std::vector<Item> items_;
    std::vector<PixelRect> pieces_;
    std::vector<PixelRect> scratch_;
    Coverage coverage_;
    bool clear_ = true;
    // Rows of one colour in the window's format, for translucent fills.
    SDL_Texture* strip_ = nullptr;
    int stripWidth_ = 0;
    std::optional<Uint32> stripColour_;
    Tally tally_;
};

} // namespace platform::sdl
