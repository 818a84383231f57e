/*
 * Builds the four card suit symbols as vector outlines. Each builder asks for a mapping from its
 * design grid to the requested centre and height, then writes its curves in grid coordinates
 * through it, so proportions hold at any size. Hearts and diamonds are single contours; spades and
 * clubs overlap several pieces, stem included, and take their union.
 */
#include "art/suits.hpp"

#include "art/geometry/shapes.hpp"

#include <functional>

namespace platform::art {

namespace {

// Each symbol is drawn on a 100-unit design grid, then fitted to the requested box.
struct Design {
    float top;
    float bottom;
};

using Map = std::function<Vec2(float, float)>;

Map fitter(Design design, Vec2 centre, float height) {
    // One scale serves both axes, so width follows from height: a heart spans 88 units vertically,
    // and at height 176 each unit is 2.
    const float unit = height / (design.bottom - design.top);
    const float middle = (design.top + design.bottom) * 0.5f;
    // Captures by copy, since the mapping outlives this call's locals.
    return [=](float x, float y) {
        return Vec2{centre.x + (x - 50.0f) * unit, centre.y + (y - middle) * unit};
    };
}

// The flared foot shared by spades and clubs.
Contour stem(const Map& p, float joinY, float halfTop) {
    // The foot ends at y = 96, the bottom that both callers give in their design extents.
    return ContourBuilder(p(50.0f - halfTop, joinY))
        .lineTo(p(50.0f + halfTop, joinY))
        .cubicTo(p(52.0f, 80.0f), p(58.0f, 91.0f), p(70.0f, 96.0f))
        .lineTo(p(30.0f, 96.0f))
        .cubicTo(p(42.0f, 91.0f), p(48.0f, 80.0f), p(50.0f - halfTop, joinY))
        .close();
}

Path heart(Vec2 centre, float height) {
    const Map p = fitter({5.0f, 93.0f}, centre, height);
    return ContourBuilder(p(50.0f, 93.0f))
        .cubicTo(p(38.0f, 80.0f), p(4.0f, 60.0f), p(4.0f, 33.0f))
        .cubicTo(p(4.0f, 16.0f), p(16.0f, 5.0f), p(29.0f, 5.0f))
        .cubicTo(p(39.0f, 5.0f), p(46.0f, 11.0f), p(50.0f, 21.0f))
        .cubicTo(p(54.0f, 11.0f), p(61.0f, 5.0f), p(71.0f, 5.0f))
        .cubicTo(p(84.0f, 5.0f), p(96.0f, 16.0f), p(96.0f, 33.0f))
        .cubicTo(p(96.0f, 60.0f), p(62.0f, 80.0f), p(50.0f, 93.0f))
        .close();
}

Path diamond(Vec2 centre, float height) {
    const Map p = fitter({3.0f, 97.0f}, centre, height);
    return ContourBuilder(p(50.0f, 3.0f))
        .quadTo(p(66.0f, 30.0f), p(88.0f, 50.0f))
        .quadTo(p(66.0f, 70.0f), p(50.0f, 97.0f))
        .quadTo(p(34.0f, 70.0f), p(12.0f, 50.0f))
        .quadTo(p(34.0f, 30.0f), p(50.0f, 3.0f))
        .close();
}

Path spade(Vec2 centre, float height) {
    const Map p = fitter({4.0f, 96.0f}, centre, height);
    Path body = ContourBuilder(p(50.0f, 4.0f))
                    .cubicTo(p(62.0f, 20.0f), p(95.0f, 38.0f), p(95.0f, 60.0f))
                    .cubicTo(p(95.0f, 74.0f), p(84.0f, 83.0f), p(72.0f, 83.0f))
                    .cubicTo(p(62.0f, 83.0f), p(55.0f, 77.0f), p(50.0f, 70.0f))
                    .cubicTo(p(45.0f, 77.0f), p(38.0f, 83.0f), p(28.0f, 83.0f))
                    .cubicTo(p(16.0f, 83.0f), p(5.0f, 74.0f), p(5.0f, 60.0f))
                    .cubicTo(p(5.0f, 38.0f), p(38.0f, 20.0f), p(50.0f, 4.0f))
                    .close();
    // The stem starts at 66, above the notch at 70, so it overlaps the body and leaves no gap.
    body.add(stem(p, 66.0f, 3.5f));
    return body.asUnion();
}

Path club(Vec2 centre, float height) {
    const Map p = fitter({6.0f, 96.0f}, centre, height);
    // Radii are plain lengths, not points, so the scale is recovered from two mapped points one
    // unit apart.
    const float unit = p(1.0f, 0.0f).x - p(0.0f, 0.0f).x;
    const float r = 21.0f * unit;
    Path out(circle(p(50.0f, 27.0f), r));
    out.add(circle(p(28.0f, 58.0f), r));
    out.add(circle(p(72.0f, 58.0f), r));
    // Fills the middle: the leaf centres lie about 23 units from here, beyond their radius of 21.
    out.add(circle(p(50.0f, 50.0f), 14.0f * unit));
    out.add(stem(p, 55.0f, 4.0f));
    return out.asUnion();
}

} // namespace

char suitLetter(Suit suit) {
    switch (suit) {
    case Suit::Clubs:
        return 'c';
    case Suit::Diamonds:
        return 'd';
    case Suit::Hearts:
        return 'h';
    case Suit::Spades:
        return 's';
    }
    return '?';
}

Path suitPath(Suit suit, Vec2 centre, float height) {
    switch (suit) {
    case Suit::Clubs:
        return club(centre, height);
    case Suit::Diamonds:
        return diamond(centre, height);
    case Suit::Hearts:
        return heart(centre, height);
    case Suit::Spades:
        return spade(centre, height);
    }
    // Reached only by a value outside the four enumerators.
    return {};
}

} // namespace platform::art
