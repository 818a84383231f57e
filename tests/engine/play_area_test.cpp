#include "engine/PlayArea.hpp"

#include <gtest/gtest.h>

namespace {

struct Shape {
    const char* name;
    platform::Screen window;
    platform::Screen picture;
};

// Phones from 9:16 to 9:21 keep their screen; wider windows get a 9:16 picture of their height,
// taller ones a 9:21 picture of their width.
const Shape kShapes[] = {
    {"Phone9x16", {1080, 1920}, {1080, 1920}},  {"Phone9x20", {1440, 3200}, {1440, 3200}},
    {"Phone9x21", {1080, 2520}, {1080, 2520}},  {"Tablet3x4", {1536, 2048}, {1152, 2048}},
    {"Landscape", {1280, 720}, {405, 720}},     {"Square", {400, 400}, {225, 400}},
    {"Taller9x23", {1080, 2760}, {1080, 2520}},
};

class PlayArea : public testing::TestWithParam<Shape> {};

TEST_P(PlayArea, KeepsAPhonesPortraitShape) {
    const Shape& s = GetParam();
    const platform::Screen p = platform::portraitPicture(s.window);
    EXPECT_EQ(p.width, s.picture.width);
    EXPECT_EQ(p.height, s.picture.height);
    EXPECT_LE(p.width, s.window.width);
    EXPECT_LE(p.height, s.window.height);
}

INSTANTIATE_TEST_SUITE_P(, PlayArea, testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

// The view holds the frame whole: as tall as the frame on a wider window, taller on a narrower
// one (a 9:16 frame on a 9:20 window after a turn, the 9:21 frame of a 9:23 phone).
TEST(ViewScale, TheViewHoldsTheFrame) {
    struct Case {
        platform::Screen frame, window;
        float scale;
    };
    for (const Case& c : {Case{{1080, 1920}, {1080, 1920}, 1.0f},
                          Case{{405, 720}, {1280, 720}, 1.0f}, Case{{540, 960}, {540, 1200}, 1.25f},
                          Case{{1080, 2520}, {1080, 2760}, 2760.0f / 2520.0f}}) {
        EXPECT_FLOAT_EQ(platform::viewScaleFor(c.frame, c.window), c.scale)
            << c.window.width << "x" << c.window.height;
    }
}

} // namespace
