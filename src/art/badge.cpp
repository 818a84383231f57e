/*
 * Paints a round badge in layers, each over the last: shadow, shaded body, light rim, gloss. One
 * coroutine, badgeSteps, does the work and yields between bands of rows, so that a caller can
 * spread it over time. drawBadge runs it to the end and returns the body's coverage, while
 * drawBadgeInSteps passes the pauses on and drops the coverage. paintIcon is a separate step for
 * afterwards, as it paints on top of what is there.
 */
#include "art/badge.hpp"

#include "art/geometry/shapes.hpp"

namespace platform::art {

namespace {

// Fine rows painted in one step.
constexpr int kBand = 128;

// Draws the badge; `body` ends as its coverage.
Steps badgeSteps(Canvas& canvas, Vec2 centre, float radius, BadgeStyle style, Mask& body) {
    // Both canvas and body are references kept across the pauses, so they must outlive the
    // coroutine.
    body = canvas.mask(circle(centre, radius));
    co_yield kPause;
    for (Steps s = shadowInSteps(canvas, body, {0.0f, radius * 0.035f}, radius * 0.025f,
                                 Color::hex(0x000000, 0.35f), kBand);
         s.step();) {
        co_yield kPause;
    }
    for (Steps s = paintInBands(canvas, body,
                                radialGradient({centre.x, centre.y - radius * 0.45f}, radius * 1.5f,
                                               {{0.0f, style.light}, {1.0f, style.deep}}),
                                kBand);
         s.step();) {
        co_yield kPause;
    }

    // A lighter rim catches the light at the top and fades towards the bottom.
    for (Steps s =
             fillInBands(canvas, ring(centre, radius, radius * 0.055f),
                         verticalGradient(centre.y - radius, centre.y + radius,
                                          Color::hex(0xFFFFFF, 0.55f), Color::hex(0xFFFFFF, 0.08f)),
                         kBand);
         s.step();) {
        co_yield kPause;
    }

    // For a radius of 100 the gloss is centred 48 above the middle and is 42 high either way, so
    // it spans 90 to 6 above it. The gradient below uses the same two ends and must change with
    // them.
    Mask gloss =
        canvas.mask(ellipse({centre.x, centre.y - radius * 0.48f}, radius * 0.74f, radius * 0.42f));
    gloss.intersect(body);
    co_yield kPause;
    for (Steps s =
             paintInBands(canvas, std::move(gloss),
                          verticalGradient(centre.y - radius * 0.9f, centre.y - radius * 0.06f,
                                           Color::hex(0xFFFFFF, 0.30f), Color::hex(0xFFFFFF, 0.0f)),
                          kBand);
         s.step();) {
        co_yield kPause;
    }
}

Steps badgeInSteps(Canvas& canvas, Vec2 centre, float radius, BadgeStyle style) {
    // The mask lives in this coroutine's own frame, so it lasts as long as the steps that refer to
    // it. A plain function returning badgeSteps with a local mask would leave them a dangling
    // reference.
    Mask body = canvas.emptyMask();
    for (Steps s = badgeSteps(canvas, centre, radius, style, body); s.step();) {
        co_yield kPause;
    }
}

} // namespace

Mask drawBadge(Canvas& canvas, Vec2 centre, float radius, BadgeStyle style) {
    Mask body = canvas.emptyMask();
    badgeSteps(canvas, centre, radius, style, body).finish();
    return body;
}

Steps drawBadgeInSteps(Canvas& canvas, Vec2 centre, float radius, BadgeStyle style) {
    return badgeInSteps(canvas, centre, radius, style);
}

void paintIcon(Canvas& canvas, const Mask& icon, float size) {
    // The shadow goes first so that the icon covers it; its offset grows with the icon, 1.2 down
    // for a size of 100.
    canvas.shadow(icon, {0.0f, size * 0.012f}, size * 0.01f, Color::hex(0x000000, 0.28f));
    canvas.paint(icon, Color::hex(0xFFFFFF));
}

} // namespace platform::art
