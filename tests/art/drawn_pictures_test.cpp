// The pictures the game draws at load: the same as the committed references the generator wrote
// (so the screens look as they were tested), and the card faces double-ended.
#include "art/pictures.hpp"
#include "art/sound/sounds.hpp"
#include "art/sound/wav_file.hpp"
#include "sdl/FontGlyphs.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

namespace {

using platform::art::Image;

// The screenshot tests' tolerance: a channel by a few levels anywhere, more on a thin share of
// pixels (edges), and a small mean.
constexpr int kLevels = 6;
constexpr double kStrayShare = 0.015;
constexpr double kMeanLevels = 0.75;

struct Difference {
    double strayShare = 0;
    double meanLevels = 0;
    int largest = 0;
};

// How far `b` is from `a`, read by `at` (which may turn `b` round).
template <class At> Difference compare(const Image& a, const Image& b, At at) {
    Difference d;
    long strays = 0;
    double sum = 0;
    const long pixels = static_cast<long>(a.width) * a.height;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            int worst = 0;
            for (int c = 0; c < 4; ++c) {
                const int delta = std::abs(
                    a.rgba[(static_cast<std::size_t>(y) * a.width + x) * 4 + c] - at(b, x, y, c));
                worst = std::max(worst, delta);
                sum += delta;
            }
            strays += worst > kLevels ? 1 : 0;
            d.largest = std::max(d.largest, worst);
        }
    }
    d.strayShare = static_cast<double>(strays) / static_cast<double>(pixels);
    d.meanLevels = sum / static_cast<double>(pixels * 4);
    return d;
}

int straight(const Image& i, int x, int y, int c) {
    return i.rgba[(static_cast<std::size_t>(y) * i.width + x) * 4 + c];
}
int halfTurned(const Image& i, int x, int y, int c) {
    return straight(i, i.width - 1 - x, i.height - 1 - y, c);
}

Image loadPng(const std::string& file) {
    Image out;
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) {
        return out;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    out.width = rgba->w;
    out.height = rgba->h;
    out.rgba.resize(static_cast<std::size_t>(out.width) * out.height * 4);
    for (int y = 0; y < out.height; ++y) {
        std::memcpy(&out.rgba[static_cast<std::size_t>(y) * out.width * 4],
                    static_cast<const Uint8*>(rgba->pixels) +
                        static_cast<std::size_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(out.width) * 4);
    }
    SDL_FreeSurface(rgba);
    return out;
}

class DrawnPictures : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_EQ(TTF_Init(), 0);
        const std::string font = std::string(ZARVO_ASSET_DIR) + "/fonts/DejaVuSans-Bold.ttf";
        std::ifstream in(font, std::ios::binary);
        glyphs_ =
            new platform::sdl::FontGlyphs(font, std::string(std::istreambuf_iterator<char>(in),
                                                            std::istreambuf_iterator<char>()));
        text_ = new platform::art::TextRenderer(*glyphs_);
    }
    static void TearDownTestSuite() {
        delete text_;
        delete glyphs_;
        TTF_Quit();
    }
    static Image draw(const std::string& path) {
        auto image = platform::art::drawPicture(path, *text_);
        return image ? *image : Image{};
    }
    static bool isFace(const std::string& path) { return path.find("/card_") != std::string::npos; }

    static platform::sdl::FontGlyphs* glyphs_;
    static platform::art::TextRenderer* text_;
};
platform::sdl::FontGlyphs* DrawnPictures::glyphs_ = nullptr;
platform::art::TextRenderer* DrawnPictures::text_ = nullptr;

TEST_F(DrawnPictures, MatchTheCommittedReferencesAtTheirSize) {
    for (const std::string& path : platform::art::drawnPicturePaths()) {
        SCOPED_TRACE(path);
        const Image drawn = draw(path);
        const auto size = platform::art::drawnPictureSize(path);
        ASSERT_TRUE(size);
        ASSERT_EQ(drawn.width, size->width);
        ASSERT_EQ(drawn.height, size->height);
        const Image committed = loadPng(std::string(ZARVO_ASSET_DIR) + "/" + path);
        ASSERT_EQ(committed.width, drawn.width) << "run make assets after changing the art";
        ASSERT_EQ(committed.height, drawn.height);
        const Difference d = compare(committed, drawn, straight);
        EXPECT_LE(d.strayShare, kStrayShare);
        EXPECT_LE(d.meanLevels, kMeanLevels);
    }
}

TEST_F(DrawnPictures, EveryFaceReadsTheSameTurnedHalfRound) {
    int faces = 0;
    for (const std::string& path : platform::art::drawnPicturePaths()) {
        if (!isFace(path)) {
            continue;
        }
        SCOPED_TRACE(path);
        ++faces;
        const Image face = draw(path);
        const Difference d = compare(face, face, halfTurned);
        EXPECT_EQ(d.strayShare, 0.0) << "largest " << d.largest;
        EXPECT_LE(d.meanLevels, 0.1);
    }
    EXPECT_EQ(faces, 2 * 52);
}

// `image` box-filtered down by `factor` on each side, in premultiplied colour as the drawing's
// own filter is; a clear pixel keeps the plain mean of the colours under it.
Image boxDownscaled(const Image& image, int factor) {
    const int w = image.width / factor;
    const int h = image.height / factor;
    Image out{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 4)};
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            double premultiplied[3] = {0, 0, 0};
            double plain[3] = {0, 0, 0};
            double alpha = 0;
            for (int sy = y * factor; sy < (y + 1) * factor; ++sy) {
                for (int sx = x * factor; sx < (x + 1) * factor; ++sx) {
                    const double a = straight(image, sx, sy, 3) / 255.0;
                    for (int c = 0; c < 3; ++c) {
                        premultiplied[c] += a * straight(image, sx, sy, c);
                        plain[c] += straight(image, sx, sy, c);
                    }
                    alpha += a;
                }
            }
            std::uint8_t* px = &out.rgba[(static_cast<std::size_t>(y) * w + x) * 4];
            for (int c = 0; c < 3; ++c) {
                px[c] = static_cast<std::uint8_t>(std::lround(
                    alpha > 0 ? premultiplied[c] / alpha : plain[c] / (factor * factor)));
            }
            px[3] = static_cast<std::uint8_t>(std::lround(alpha * 255.0 / (factor * factor)));
        }
    }
    return out;
}

// A screen that shows cards larger gets the faces drawn that large: the same faces, sharper.
// (Drawn at the reference size whatever the screen, every case but the first fails on its size.)
TEST_F(DrawnPictures, FacesDrawnLargerAreTheReferencesAtTheirSize) {
    struct Case {
        int shownPx;
        int width;
        int height;
    };
    for (const Case& c :
         {Case{200, 240, 336}, Case{260, 320, 448}, Case{480, 480, 672}, Case{900, 480, 672}}) {
        for (const char* path : {"images/cards/card_14_s.png", "images/cards/card_12_h.png",
                                 "images/cards/four_colour/card_07_d.png"}) {
            SCOPED_TRACE(std::string(path) + " shown " + std::to_string(c.shownPx) + " px wide");
            const auto size = platform::art::drawnPictureSize(path, c.shownPx);
            ASSERT_TRUE(size);
            EXPECT_EQ(size->width, c.width);
            EXPECT_EQ(size->height, c.height);
            const auto drawn = platform::art::drawPicture(path, *text_, c.shownPx);
            ASSERT_TRUE(drawn);
            ASSERT_EQ(drawn->width, c.width);
            ASSERT_EQ(drawn->height, c.height);
            // Both filtered down to the size whose pixels each span whole pixels of either
            // (80 px wide against a 320 px face), where they are the same fine cells averaged.
            const Image committed = loadPng(std::string(ZARVO_ASSET_DIR) + "/" + path);
            const int common = std::gcd(committed.width, drawn->width);
            const Image reference = boxDownscaled(committed, committed.width / common);
            const Difference d =
                compare(reference, boxDownscaled(*drawn, drawn->width / common), straight);
            EXPECT_LE(d.strayShare, kStrayShare) << "largest " << d.largest;
            EXPECT_LE(d.meanLevels, kMeanLevels);
        }
    }
}

// The share of a face's pixels inked mostly in one channel: green (1) or blue (2).
double inkedIn(const Image& face, int channel) {
    long count = 0;
    for (std::size_t i = 0; i < face.rgba.size(); i += 4) {
        const int c = face.rgba[i + channel];
        int others = 0;
        for (int k = 0; k < 3; ++k) {
            others = k == channel ? others : std::max(others, static_cast<int>(face.rgba[i + k]));
        }
        count += (c > others + 40 && face.rgba[i + 3] == 255) ? 1 : 0;
    }
    return static_cast<double>(count) / static_cast<double>(face.rgba.size() / 4);
}

TEST_F(DrawnPictures, TheFourColourDeckHasGreenClubsAndBlueDiamonds) {
    struct Case {
        const char* face;
        int channel;
    };
    for (const Case& c : {Case{"card_05_c.png", 1}, Case{"card_12_c.png", 1},
                          Case{"card_05_d.png", 2}, Case{"card_14_d.png", 2}}) {
        SCOPED_TRACE(c.face);
        EXPECT_GT(inkedIn(draw(std::string("images/cards/four_colour/") + c.face), c.channel),
                  0.03);
        EXPECT_LT(inkedIn(draw(std::string("images/cards/") + c.face), c.channel), 0.001);
    }
    // Hearts and spades stay as they are.
    for (const char* face : {"card_09_h.png", "card_13_s.png"}) {
        const Image two = draw(std::string("images/cards/") + face);
        const Image four = draw(std::string("images/cards/four_colour/") + face);
        EXPECT_EQ(two.rgba, four.rgba) << face;
    }
}

std::string fileBytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The sounds synthesised at load: their committed files byte for byte, all at one loudness
// (RMS within 3 dB of each other, as sox's stats measure it) and none clipping.
TEST(SynthesisedSounds, AreTheirFilesAndWithin3dBOfEachOther) {
    float quietest = 0.0f;
    float loudest = -200.0f;
    for (const std::string& path : platform::art::synthesisedSoundPaths()) {
        SCOPED_TRACE(path);
        const auto samples = platform::art::synthesiseSound(path);
        ASSERT_TRUE(samples);
        EXPECT_EQ(platform::art::wavBytes(*samples),
                  fileBytes(std::string(ZARVO_ASSET_DIR) + "/" + path))
            << "run make assets after changing a sound";
        const float rms = platform::art::synth::rmsDb(*samples);
        quietest = std::min(quietest, rms);
        loudest = std::max(loudest, rms);
        float peak = 0.0f;
        for (float s : *samples) {
            peak = std::max(peak, std::abs(s));
        }
        EXPECT_LE(peak, 0.9f); // -1 dBFS
    }
    EXPECT_EQ(platform::art::synthesisedSoundPaths().size(), 8u);
    EXPECT_LE(loudest - quietest, 3.0f);
}

} // namespace
