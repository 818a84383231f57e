// The menu backdrop: deep teal with a soft light from above and a faint pattern of suits.
#include "art/art.hpp"
#include "art/suits.hpp"
#include "geometry/shapes.hpp"

namespace assetgen {

namespace {

constexpr int kWidth = 540;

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

bool drawMenuBackground(const ArtOutput& out, int height, const char* name) {
    Canvas canvas(kWidth, height, 2);
    const Contour screen = rect(0.0f, 0.0f, kWidth, height);
    canvas.fill(screen, verticalGradient(0.0f, height, Color::hex(0x136473), Color::hex(0x0A2638)));
    canvas.fill(screen, radialGradient({kWidth * 0.5f, height * 0.30f}, kWidth * 0.95f,
                                       {{0.0f, Color::hex(0x3FB5B0, 0.42f)},
                                        {1.0f, Color::hex(0x3FB5B0, 0.0f)}},
                                       1.2f));
    canvas.fill(suitPattern(height), Color::hex(0xFFFFFF, 0.055f));
    canvas.fill(screen, radialGradient({kWidth * 0.5f, height * 0.45f}, height * 0.62f,
                                       {{0.55f, Color::hex(0x000000, 0.0f)},
                                        {1.0f, Color::hex(0x000000, 0.38f)}},
                                       1.25f));
    return out.save(canvas, name);
}

} // namespace

// One backdrop per phone shape, from 9:16 to 9:21: the menu shows the one nearest its screen,
// so the suits keep their shape (stretched by 4 % at most) on every phone.
bool makeMenuBackground(const ArtOutput& out) {
    return drawMenuBackground(out, 960, "menu_background.png") &&
           drawMenuBackground(out, 1080, "menu_background_9x18.png") &&
           drawMenuBackground(out, 1170, "menu_background_9x19_5.png") &&
           drawMenuBackground(out, 1260, "menu_background_9x21.png");
}

} // namespace assetgen
