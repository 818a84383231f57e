/*
 * Builds the box a card would fill at each resting place and compares it with the table's edges,
 * the ad banner, the other places and the result screen's buttons, on six portrait screens.
 * Positions come from the live controllers, so a change to the layout is measured as the game
 * would show it.
 */
#include "TableFixture.hpp"

#include "platform/Ads.hpp"
#include "platform/Canvas.hpp"

namespace {

using platform::Bounds;
using platform::SceneObject;
using platform::Vec2;
using platform::Vec3;

// The name ends up in the test's name, where GoogleTest accepts only letters, digits and
// underscores; hence 19_5 for 19.5.
struct ScreenCase {
    const char* name;
    int width, height;
};

platform::headless::HeadlessOptions onScreen(const ScreenCase& c) {
    auto options = tableOptions();
    options.screen = {c.width, c.height};
    return options;
}

// Looks at x and y only. The comparisons are strict, so boxes that merely touch do not overlap: 0
// to 2 and 2 to 4 along x give false.
bool overlap(const Bounds& a, const Bounds& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// Every card, stack and pile in view and above the banner; the human's cards and stack clear of
// the result screen's buttons, which take clicks even while invisible.
class LayoutTest : public TableTest, public ::testing::WithParamInterface<ScreenCase> {
protected:
    // The screen size must be known when the base class builds the game, so it is passed up here
    // and not set in SetUp().
    LayoutTest() : TableTest(onScreen(GetParam())) {}

    // A card's box wherever it rests: a slot, a pile or a stack.
    Bounds cardAt(Vec3 p) {
        // One card's front gives the size for all; only its extent is used, centred on p, so where
        // that card lies now does not matter.
        const Bounds b = card(scene().find("Cards")->child(0))
                             .front->getComponent<platform::SpriteRenderer>()
                             ->bounds();
        const Vec3 half = b.size() * 0.5f;
        return {p - half, p + half};
    }
    Bounds buttonBox(const char* name) {
        SceneObject* o = scene().find(name);
        const Vec2 size = o->getComponent<platform::RectTransform>()->size;
        const platform::Mat4 m = o->worldMatrix();
        // Opposite corners in the button's own space, such as (-100, -40) and (100, 40) for 200 by
        // 80, carried into the world. The min and max below put them back in order should the
        // matrix flip an axis.
        const Vec3 a = Vec3(m * platform::Vec4(-size * 0.5f, 0.0f, 1.0f));
        const Vec3 b = Vec3(m * platform::Vec4(size * 0.5f, 0.0f, 1.0f));
        return {glm::min(a, b), glm::max(a, b)};
    }
};

TEST_P(LayoutTest, KeepsEveryCardInViewClearOfBannerAndButtons) {
    game.step();
    const platform::Screen& screen = game.engine().screen();
    // The banner's edge is turned from pixels into world height, the unit of the card boxes.
    const float bannerTop =
        game.engine().screenToWorld({0.0f, platform::Ads::bannerRect(screen).y}).y;
    // Serves as the far corner too: the checks below take the table to start at x = 0 and to end
    // at this size.
    const Vec3 table =
        scene().find("Background")->getComponent<platform::SpriteRenderer>()->bounds().size();

    // Sixteen places: five slots and a stack for each side, plus four in the centre. The name
    // tells which one failed.
    std::vector<std::pair<std::string, Vec3>> resting;
    for (auto* row : {&player(), &computer()}) {
        for (int i = 0; i < 5; ++i) {
            resting.emplace_back(row->object().name() + " slot " + std::to_string(i),
                                 row->slotPosition(i));
        }
        resting.emplace_back(row->stack->name(), row->stack->position());
    }
    for (int i = 0; i < 4; ++i) {
        resting.emplace_back("centre " + std::to_string(i), center().position(i));
    }
    // Half a percent of the table's height, asked for at the top and above the banner but not at
    // the sides.
    const float margin = table.y * 0.005f;
    for (const auto& [name, p] : resting) {
        const Bounds b = cardAt(p);
        EXPECT_GE(b.min.x, 0.0f) << name;
        EXPECT_LE(b.max.x, table.x) << name;
        EXPECT_LE(b.max.y, table.y - margin) << name;
        EXPECT_GE(b.min.y, bannerTop + margin) << name;
    }
    // No two resting places overlap.
    for (std::size_t i = 0; i < resting.size(); ++i) {
        // Starting after i compares each pair once and never a place with itself.
        for (std::size_t j = i + 1; j < resting.size(); ++j) {
            EXPECT_FALSE(overlap(cardAt(resting[i].second), cardAt(resting[j].second)))
                << resting[i].first << " and " << resting[j].first;
        }
    }
    for (const char* button : {"RestartButton", "MainMenuButton"}) {
        const Bounds box = buttonBox(button);
        for (int i = 0; i < 5; ++i) {
            EXPECT_FALSE(overlap(cardAt(player().slotPosition(i)), box)) << button << " slot " << i;
        }
        EXPECT_FALSE(overlap(cardAt(player().stack->position()), box)) << button << " stack";
    }
}

// Aspect ratios run from 9:16 to 9:21; the first two share one ratio and differ only in pixels.
INSTANTIATE_TEST_SUITE_P(
    Portrait, LayoutTest,
    ::testing::Values(ScreenCase{"Hd9x16", 720, 1280}, ScreenCase{"Fhd9x16", 1080, 1920},
                      ScreenCase{"Tall9x18", 1080, 2160}, ScreenCase{"Tall9x19_5", 1080, 2340},
                      ScreenCase{"Tall9x20", 1440, 3200}, ScreenCase{"Tall9x21", 1080, 2520}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
