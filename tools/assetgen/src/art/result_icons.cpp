// Result screen icons: a gold trophy for a win and a torn card for a loss.
#include "art/art.hpp"
#include "art/geometry/shapes.hpp"
#include "art/palette.hpp"
#include "art/suits.hpp"

#include <vector>

namespace assetgen {

namespace {

constexpr int kSize = 256;
constexpr int kScale = 4;

// A horizontal gradient that is dark at both ends and brightest at 42 % of the way, which makes a
// flat shape look round. Callers pass roughly the left and right edges of the part being painted,
// so each part gets its own highlight: for the bowl, 62 to 194, it falls at about x = 117.
Paint goldSheen(float left, float right) {
    return linearGradient({left, 0.0f}, {right, 0.0f},
                          {{0.0f, palette::goldDeep},
                           {0.28f, palette::gold},
                           {0.42f, palette::goldLight},
                           {0.62f, palette::gold},
                           {1.0f, palette::goldDeep}});
}

// The inner radius is only 0.28 of the outer one, which gives thin points: a radius of 14 has its
// notches at 3.9.
Contour sparkle(Vec2 centre, float radius) {
    return regularStar(centre, radius, radius * 0.28f, 4);
}

bool drawTrophy(const ArtOutput& out) {
    Canvas canvas(kSize, kSize, kScale);

    const Mask handles =
        canvas.mask(Path(arcStroke({66.0f, 80.0f}, 28.0f, kPi * 0.5f, kPi * 1.5f, 11.0f))
                        .add(arcStroke({190.0f, 80.0f}, 28.0f, -kPi * 0.5f, kPi * 0.5f, 11.0f)));
    const Mask bowl = canvas.mask(ContourBuilder({62.0f, 40.0f})
                                      .lineTo({194.0f, 40.0f})
                                      .cubicTo({194.0f, 104.0f}, {168.0f, 146.0f}, {128.0f, 150.0f})
                                      .cubicTo({88.0f, 146.0f}, {62.0f, 104.0f}, {62.0f, 40.0f})
                                      .close());
    const Mask rim = canvas.mask(roundedRect(54.0f, 30.0f, 148.0f, 16.0f, 8.0f));
    const Mask stem = canvas.mask(
        Path(polygon({{114.0f, 146.0f}, {142.0f, 146.0f}, {135.0f, 190.0f}, {121.0f, 190.0f}}))
            .add(ellipse({128.0f, 164.0f}, 18.0f, 7.0f))
            .asUnion());
    const Mask collar = canvas.mask(roundedRect(90.0f, 186.0f, 76.0f, 16.0f, 5.0f));
    const Mask plinth = canvas.mask(roundedRect(72.0f, 200.0f, 112.0f, 32.0f, 8.0f));

    // The parts are joined only to cast one shadow from the full silhouette; separate shadows
    // would fall on neighbouring parts. The single masks stay as they are for painting below.
    Mask whole = handles;
    whole.unite(bowl).unite(rim).unite(stem).unite(collar).unite(plinth);
    canvas.shadow(whole, {0.0f, 5.0f}, 4.0f, Color::hex(0x000000, 0.30f));

    // From here the order is back to front, as later parts cover earlier ones where they overlap:
    // the bowl goes over the stem's top, and the rim comes after the bowl and its dark band.
    canvas.paint(handles, goldSheen(36.0f, 220.0f));
    canvas.paint(plinth,
                 verticalGradient(200.0f, 232.0f, Color::hex(0x8A5433), Color::hex(0x4E2C1A)));
    canvas.fill(roundedRect(98.0f, 209.0f, 60.0f, 14.0f, 4.0f), goldSheen(98.0f, 158.0f));
    canvas.paint(stem, goldSheen(108.0f, 148.0f));
    canvas.paint(collar, goldSheen(90.0f, 166.0f));
    canvas.paint(bowl, goldSheen(62.0f, 194.0f));
    // A darker band under the rim gives the bowl some depth.
    Mask lip = canvas.mask(rect(54.0f, 44.0f, 148.0f, 8.0f));
    // The band is a plain rectangle wider than the bowl, so it is cut to the bowl's outline. It
    // starts at y = 44 and the rim painted next reaches down to 46, which hides its upper edge.
    lip.intersect(bowl);
    canvas.paint(lip, Color::hex(0x7A4A0E, 0.30f));
    canvas.paint(rim, goldSheen(54.0f, 202.0f));

    Mask star = canvas.mask(regularStar({128.0f, 90.0f}, 27.0f, 11.5f, 5));
    canvas.shadow(star, {0.0f, 1.5f}, 1.5f, Color::hex(0x7A4A0E, 0.45f));
    // The gradient runs over the star's own height, 90 minus and plus its outer radius of 27.
    canvas.paint(star, verticalGradient(63.0f, 117.0f, Color::hex(0xFFFBEA), palette::goldLight));

    Mask shine = canvas.mask(capsule({84.0f, 56.0f}, {96.0f, 116.0f}, 9.0f));
    shine.intersect(bowl);
    canvas.paint(shine, Color::hex(0xFFFFFF, 0.35f));

    Path sparkles(sparkle({36.0f, 36.0f}, 14.0f));
    sparkles.add(sparkle({220.0f, 54.0f}, 10.0f));
    sparkles.add(sparkle({214.0f, 150.0f}, 7.0f));
    sparkles.add(sparkle({40.0f, 150.0f}, 8.0f));
    canvas.fill(sparkles, palette::goldLight);
    return out.save(canvas, "win_icon.png");
}

// One half of the torn card, placed by `place`. `side` is the region on that half's side of
// the tear, in the card's own (unmoved) frame.
void drawCardHalf(Canvas& canvas, const Contour& side, const std::vector<Vec2>& tear,
                  const Affine& place) {
    constexpr float x = 66.0f, y = 32.0f, w = 124.0f, h = 174.0f, r = 13.0f;
    // Both halves start from the same whole card. The side region is moved by the same transform
    // as the card, so the cut stays at the same place on the card however the half is turned.
    const Mask clip = canvas.mask(Path(side).transformed(place));
    const Mask whole = canvas.mask(Path(roundedRect(x, y, w, h, r)).transformed(place));
    Mask card = whole;
    card.intersect(clip);
    canvas.shadow(card, {0.0f, 4.0f}, 3.5f, Color::hex(0x000000, 0.30f));
    // This gradient is not moved by the transform: it runs straight down the picture from y = 32
    // to 206, even on a tilted half.
    canvas.paint(card, verticalGradient(y, y + h, palette::cardCreamTop, Color::hex(0xE9E1D0)));

    Mask border = canvas.mask(roundedRing(x, y, w, h, r, 2.0f).transformed(place));
    // Clipping the finished ring, rather than outlining the half, keeps the border off the torn
    // edge.
    border.intersect(clip);
    canvas.paint(border, palette::cardBorder);

    Mask heart = canvas.mask(suitPath(Suit::Hearts, {128.0f, 119.0f}, 72.0f).transformed(place));
    heart.intersect(clip);
    canvas.paint(heart, Color::hex(0xC2414A));

    // The torn edge shows a rough, greyer band of paper fibres.
    Path fibres;
    // Each pair of neighbouring points gives one capsule, so 12 points make 11, whose round ends
    // overlap at the bends. Writing the test as i + 1 keeps it from wrapping round when the list
    // is empty.
    for (size_t i = 0; i + 1 < tear.size(); ++i) {
        fibres.add(capsule(tear[i], tear[i + 1], 3.0f));
    }
    Mask edge = canvas.mask(fibres.asUnion().transformed(place));
    // The cut is against the half card, not just the side region: the tear runs past the card's
    // top and bottom, and the fibres must not stick out there or onto the other side.
    edge.intersect(card);
    canvas.paint(edge, Color::hex(0xD8CDB8));
}

bool drawTornCard(const ArtOutput& out) {
    Canvas canvas(kSize, kSize, kScale);

    // A jagged tear from top to bottom down the middle of the card.
    std::vector<Vec2> tear;
    const float offsets[] = {0.0f,  7.0f, -6.0f, 8.0f, -5.0f, 6.0f,
                             -8.0f, 5.0f, -6.0f, 7.0f, -4.0f, 0.0f};
    const int count = static_cast<int>(sizeof offsets / sizeof offsets[0]);
    for (int i = 0; i < count; ++i) {
        // Heights run evenly from 24 to 214, beyond the card's 32 to 206, so the tear crosses it
        // completely. The second point, for example, is at x = 135, y = 41.3.
        tear.push_back({128.0f + offsets[i], 24.0f + 190.0f * static_cast<float>(i) / (count - 1)});
    }
    Contour left{{0.0f, 0.0f}};
    left.insert(left.end(), tear.begin(), tear.end());
    left.push_back({0.0f, static_cast<float>(kSize)});
    // Replaces the placeholder first point, levelling the region's top with the start of the tear.
    // Both regions use the same tear points, so the halves match along it.
    left.front() = {0.0f, tear.front().y};
    Contour right{{static_cast<float>(kSize), tear.front().y}};
    right.insert(right.end(), tear.begin(), tear.end());
    right.push_back({static_cast<float>(kSize), tear.back().y});

    // The middle of the card's bottom edge (32 + 174 = 206). The halves turn about it in opposite
    // directions and are then pushed 12 px apart each way. The right half is drawn second and
    // covers the left where they meet.
    const Vec2 hinge{128.0f, 206.0f};
    drawCardHalf(
        canvas, left, tear,
        Affine::rotateAbout(hinge, radians(-10.0f)).then(Affine::translate({-12.0f, 6.0f})));
    drawCardHalf(canvas, right, tear,
                 Affine::rotateAbout(hinge, radians(8.0f)).then(Affine::translate({12.0f, 2.0f})));
    return out.save(canvas, "lose_icon.png");
}

} // namespace

bool makeResultIcons(const ArtOutput& out) {
    return drawTrophy(out) && drawTornCard(out);
}

} // namespace assetgen
