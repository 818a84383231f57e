// The menu backdrop: deep teal with a soft light from above and a faint pattern of suits.
#include "art/backdrops.hpp"

#include "art/geometry/shapes.hpp"
#include "art/suits.hpp"

namespace platform::art {

namespace {

constexpr int kWidth = kBackdropWidth;

Path suitPattern(int height) {
    constexpr float kColumn = 90.0f;
    constexpr float kRow = 92.0f;
    constexpr float kSymbol = 30.0f;
    Path out;
    for (int row = 0; row * kRow < height + kRow; ++row) {
        const float offset = (row % 2 == 0) ? 0.0f : kColumn * 0.5f;
        for (int col = -1; col * kColumn < kWidth + kColumn; ++col) {
            const Vec2 at{static_cast<float>(col) * kColumn + offset + 22.0f,
                          static_cast<float>(row) * kRow + 30.0f};
            const Suit suit = kAllSuits[(row * 3 + col + 4) % 4];
            const float tilt = radians((row + col) % 2 == 0 ? -16.0f : 16.0f);
            out.add(suitPath(suit, at, kSymbol).transformed(Affine::rotateAbout(at, tilt)));
        }
    }
    return out;
}

} // namespace

Drawing drawMenuBackgroundInSteps(int height) {
    // Rows painted in one step.
    constexpr int kBand = 32;
    // Drawn at its own size, not on a finer grid: its gradients are smooth, and its faint suits'
    // edges come out within a few levels of a supersampled drawing, in a quarter of the time
    // (the page draws it before its menu shows).
    Canvas canvas(kWidth, height, 1);
    co_yield kPause;
    const Contour screen = rect(0.0f, 0.0f, kWidth, height);
    const Paint layers[] = {
        verticalGradient(0.0f, height, Color::hex(0x136473), Color::hex(0x0A2638)),
        radialGradient({kWidth * 0.5f, height * 0.30f}, kWidth * 0.95f,
                       {{0.0f, Color::hex(0x3FB5B0, 0.42f)}, {1.0f, Color::hex(0x3FB5B0, 0.0f)}},
                       1.2f),
    };
    for (const Paint& layer : layers) {
        for (Steps s = fillInBands(canvas, screen, layer, kBand); s.step();) {
            co_yield kPause;
        }
    }
    for (Steps s =
             fillInBands(canvas, suitPattern(height), solid(Color::hex(0xFFFFFF, 0.055f)), kBand);
         s.step();) {
        co_yield kPause;
    }
    for (Steps s = fillInBands(canvas, screen,
                               radialGradient({kWidth * 0.5f, height * 0.45f}, height * 0.62f,
                                              {{0.55f, Color::hex(0x000000, 0.0f)},
                                               {1.0f, Color::hex(0x000000, 0.38f)}},
                                              1.25f),
                               kBand);
         s.step();) {
        co_yield kPause;
    }
    Image image = canvas.unresolved();
    for (Steps s = resolveInBands(canvas, image, kBand); s.step();) {
        co_yield kPause;
    }
    co_return image;
}

Image drawMenuBackground(int height) {
    return drawMenuBackgroundInSteps(height).finish();
}

} // namespace platform::art
