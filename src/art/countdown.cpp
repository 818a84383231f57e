// The 3-2-1 countdown: a big numeral on a glowing badge, coloured like a starting light.
#include "art/countdown.hpp"

#include "art/badge.hpp"
#include "art/geometry/shapes.hpp"

#include <algorithm>
#include <string>

namespace platform::art {

namespace {

constexpr int kSize = kCountdownSize;
constexpr Vec2 kCentre{kSize * 0.5f, kSize * 0.5f};
constexpr float kRadius = 190.0f;

// The table of these in drawCountdownInSteps is indexed by 3 - number, so its rows must stay in
// the order 3, 2, 1.
struct Step {
    int number;
    BadgeStyle style;
    Color glow;
};

} // namespace

// Fine rows painted in one step.
constexpr int kBand = 128;

Drawing drawCountdownInSteps(TextRenderer& text, int number) {
    const Step steps[] = {
        {3, {Color::hex(0xFF7A6B), Color::hex(0xC62E3A)}, Color::hex(0xFF6B5B, 0.70f)},
        {2, {Color::hex(0xFFC85A), Color::hex(0xE07B12)}, Color::hex(0xFFB23F, 0.70f)},
        {1, {Color::hex(0x6FE08F), Color::hex(0x1E9A4C)}, Color::hex(0x5CE089, 0.70f)},
    };
    // 3, 2 and 1 give rows 0, 1 and 2, and the clamp sends other numbers to the nearest end: 5
    // gives -2, so row 0. The numeral drawn is the row's own, so it agrees with the colours.
    const Step& step = steps[std::clamp(3 - number, 0, 2)];
    Canvas canvas(kSize, kSize, 2);

    // The glow's disc reaches 204 from a centre at 256, which leaves 52 pixels for a blur of sigma
    // 16 to fade in. It is painted first so that the badge covers its middle.
    Mask glow = canvas.mask(circle(kCentre, kRadius + 14.0f));
    co_yield kPause;
    for (Steps s = blurInSteps(canvas, glow, 16.0f); s.step();) {
        co_yield kPause;
    }
    for (Steps s = paintInBands(canvas, std::move(glow), solid(step.glow), kBand); s.step();) {
        co_yield kPause;
    }

    for (Steps s = drawBadgeInSteps(canvas, kCentre, kRadius, step.style); s.step();) {
        co_yield kPause;
    }
    canvas.fill(ring(kCentre, kRadius - 22.0f, 4.0f), Color::hex(0xFFFFFF, 0.35f));
    co_yield kPause;

    Mask numeral = canvas.emptyMask();
    text.draw(numeral, canvas, std::to_string(step.number), kCentre, 210.0f);
    co_yield kPause;
    // The shadow needs the numeral's mask before the paint below takes it by move, and it must lie
    // under the numeral.
    for (Steps s =
             shadowInSteps(canvas, numeral, {0.0f, 9.0f}, 7.0f, Color::hex(0x000000, 0.35f), kBand);
         s.step();) {
        co_yield kPause;
    }
    for (Steps s = paintInBands(canvas, std::move(numeral),
                                verticalGradient(kCentre.y - 105.0f, kCentre.y + 105.0f,
                                                 colors::white, Color::hex(0xFFF3DC)),
                                kBand);
         s.step();) {
        co_yield kPause;
    }
    Image image = canvas.unresolved();
    // 128 fine rows at scale 2 are 64 rows of the picture.
    for (Steps s = resolveInBands(canvas, image, kBand / 2); s.step();) {
        co_yield kPause;
    }
    co_return image;
}

Image drawCountdown(TextRenderer& text, int number) {
    return drawCountdownInSteps(text, number).finish();
}

} // namespace platform::art
