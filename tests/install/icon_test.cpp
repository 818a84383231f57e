// The desktop icon comes as PNGs at every theme size and as one SVG, all from one drawing: the
// SVG, drawn at a PNG's size by another rasteriser, must look like that PNG.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface rgba(SDL_Surface* loaded) {
    Surface owned(loaded, SDL_FreeSurface);
    if (!owned) {
        return owned;
    }
    return Surface(SDL_ConvertSurfaceFormat(owned.get(), SDL_PIXELFORMAT_RGBA32, 0),
                   SDL_FreeSurface);
}

// Mean difference per channel, 0 to 255, with colour weighted by coverage so the edges'
// anti-aliasing (where the two rasterisers differ most) counts for little.
double meanDifference(const SDL_Surface& a, const SDL_Surface& b) {
    double total = 0.0;
    for (int y = 0; y < a.h; ++y) {
        const auto* pa = static_cast<const Uint8*>(a.pixels) + y * a.pitch;
        const auto* pb = static_cast<const Uint8*>(b.pixels) + y * b.pitch;
        for (int x = 0; x < a.w * 4; x += 4) {
            for (int c = 0; c < 3; ++c) {
                total += std::abs(pa[x + c] * pa[x + 3] - pb[x + c] * pb[x + 3]) / 255.0;
            }
            total += std::abs(pa[x + 3] - pb[x + 3]);
        }
    }
    return total / (static_cast<double>(a.w) * a.h * 4.0);
}

TEST(Icon, TheScalableIconDrawsLikeEveryPngSize) {
    const std::string folder = ZARVO_ICON_DIR;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
        SCOPED_TRACE(size);
        const std::string png = folder + "/zarvo_" + std::to_string(size) + ".png";
        const Surface drawn = rgba(IMG_Load(png.c_str()));
        ASSERT_TRUE(drawn) << IMG_GetError();
        ASSERT_EQ(drawn->w, size);
        ASSERT_EQ(drawn->h, size);
        SDL_RWops* svg = SDL_RWFromFile((folder + "/zarvo.svg").c_str(), "rb");
        ASSERT_NE(svg, nullptr) << SDL_GetError();
        const Surface scaled = rgba(IMG_LoadSizedSVG_RW(svg, size, size));
        SDL_RWclose(svg);
        ASSERT_TRUE(scaled) << IMG_GetError();
        ASSERT_EQ(scaled->w, size);
        ASSERT_EQ(scaled->h, size);
        // Edges weigh more the fewer pixels there are; a wrong colour on the cards' thin white
        // border is already well above this.
        EXPECT_LT(meanDifference(*drawn, *scaled), 0.5 + 40.0 / size);
    }
}

} // namespace
