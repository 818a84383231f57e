// The menu's two card slots (one player, two players). Card backs fly onto them, so they are
// only a soft glowing outline with a faint player glyph that still reads when half covered.
#include "art/art.hpp"
#include "art/card_shape.hpp"

#include <functional>

namespace assetgen {

namespace {

constexpr Color kGlow = Color::hex(0xFFF1CF);
constexpr Vec2 kCentre{kCardWidth * 0.5f, kCardHeight * 0.5f};

// A head and rounded shoulders; `size` is roughly the glyph's width.
Path person(Vec2 head, float size) {
    Path out(circle(head, size * 0.22f));
    const float top = head.y + size * 0.30f;
    const float bottom = top + size * 0.48f;
    const float half = size * 0.42f;
    out.add(ContourBuilder({head.x - half, bottom})
                .lineTo({head.x - half, top + size * 0.24f})
                .cubicTo({head.x - half, top}, {head.x - size * 0.22f, top}, {head.x, top})
                .cubicTo({head.x + size * 0.22f, top}, {head.x + half, top},
                         {head.x + half, top + size * 0.24f})
                .lineTo({head.x + half, bottom})
                .close());
    return out.asUnion();
}

using Glyph = std::function<Mask(const Canvas&)>;

bool drawSlot(const ArtOutput& out, const Glyph& glyph, const char* name) {
    constexpr float kInset = 9.0f;
    Canvas canvas(kCardWidth, kCardHeight, kCardScale);
    const Path outline = roundedRing(kInset, kInset, kCardWidth - 2.0f * kInset,
                                     kCardHeight - 2.0f * kInset, kCardRadius - 2.0f, 3.0f);
    Mask glow = canvas.mask(outline);
    canvas.blur(glow, 3.5f);
    canvas.paint(glow, kGlow.withAlpha(0.55f));
    canvas.fill(cardShape(kInset + 1.5f), kGlow.withAlpha(0.08f));
    canvas.fill(outline, kGlow.withAlpha(0.60f));

    canvas.paint(glyph(canvas), kGlow.withAlpha(0.30f));
    return out.save(canvas, name);
}

} // namespace

bool makeMenuStacks(const ArtOutput& out) {
    const Glyph single = [](const Canvas& canvas) {
        return canvas.mask(person({kCentre.x, kCentre.y - 26.0f}, 96.0f));
    };
    // Two players: one in front, a second peeking out behind it with a thin gap between.
    const Glyph pair = [](const Canvas& canvas) {
        const Vec2 head{kCentre.x - 20.0f, kCentre.y - 22.0f};
        const Path front = person(head, 88.0f);
        const Affine grow = Affine::translate(head * -1.0f)
                                .then(Affine::scale(1.14f, 1.10f))
                                .then(Affine::translate(head));
        Mask figure = canvas.mask(person({kCentre.x + 28.0f, kCentre.y - 36.0f}, 76.0f));
        figure.subtract(canvas.mask(front.transformed(grow)));
        return figure.unite(canvas.mask(front));
    };
    return drawSlot(out, single, "menu_stack_single.png") &&
           drawSlot(out, pair, "menu_stack_multi.png");
}

} // namespace assetgen
