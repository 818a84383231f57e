// A phone that takes another shape mid-match (its bars coming or going, a window dragged
// taller): what lies over the table follows it. The countdown's veil and the pause's still cover
// the whole window, the countdown keeps its size on the table, and the result screen's panel
// still holds its words, icons and buttons, all on screen, its veil over everything.
#include "WorldBounds.hpp"
#include "cards/GameNames.hpp"
#include "engine/Engine.hpp"
#include "engine/Scene.hpp"
#include "engine/SpriteRenderer.hpp"
#include "headless/HeadlessGame.hpp"
#include "scenes/Scenes.hpp"
#include "sim/Simulation.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::Bounds;

struct Turn {
    const char* name;
    zarvo::sim::Mode mode;
    platform::Screen from;
    platform::Screen to;
};

const Turn kTurns[] = {
    {"SinglePlayerTaller", zarvo::sim::Mode::Single, {540, 960}, {432, 960}},
    {"SinglePlayerShorter", zarvo::sim::Mode::Single, {432, 960}, {540, 960}},
    {"MultiPlayerTaller", zarvo::sim::Mode::Multi, {540, 960}, {432, 960}},
    {"MultiPlayerShorter", zarvo::sim::Mode::Multi, {432, 960}, {540, 960}},
};

class PhoneTurn : public testing::TestWithParam<Turn> {
protected:
    PhoneTurn() : game(options(GetParam().from)) {
        zarvo::registerScenes(game.engine());
        game.engine().settings().setInt(zarvo::keys::kNextAd, 5);
    }
    static platform::headless::HeadlessOptions options(platform::Screen screen) {
        platform::headless::HeadlessOptions o;
        o.assetDir = ZARVO_ASSET_DIR;
        o.screen = screen;
        o.seed = 3;
        return o;
    }

    Bounds view() {
        const platform::Camera& camera = *game.scene().mainCamera();
        const platform::Vec2 half = 0.5f * game.engine().viewSize(camera);
        const platform::Vec3 c = camera.object().position();
        return {{c.x - half.x, c.y - half.y, 0.0f}, {c.x + half.x, c.y + half.y, 0.0f}};
    }
    platform::SceneObject& named(const char* name) {
        platform::SceneObject* o = game.scene().find(name);
        EXPECT_NE(o, nullptr) << name;
        return *o;
    }

    platform::headless::HeadlessGame game;
};

const char* sceneOf(const Turn& t) {
    return t.mode == zarvo::sim::Mode::Single ? zarvo::kSinglePlayer : zarvo::kMultiPlayer;
}

// Turned during the countdown, and back: the veil still dims the whole window and the
// countdown is still half the table wide, over its middle.
TEST_P(PhoneTurn, TheCountdownVeilsTheWholeWindow) {
    const Turn t = GetParam();
    game.engine().sceneManager().loadNow(sceneOf(t));
    game.run(1.2);
    for (const platform::Screen s : {t.to, t.from}) {
        game.resize(s);
        game.step();
        const std::string shape = std::to_string(s.width) + "x" + std::to_string(s.height);
        const Bounds veil = platform::rendererOf(named(zarvo::objects::kCountdownVeil)).bounds();
        EXPECT_TRUE(liesWithin(view(), veil))
            << shape << ": the veil " << boundsText(veil) << " leaves part of "
            << boundsText(view()) << " bare";
        const platform::SceneObject& table = named(zarvo::objects::kBackground);
        const Bounds coin = platform::rendererOf(named(zarvo::objects::kCountdownIcon)).bounds();
        EXPECT_NEAR(coin.max.x - coin.min.x, 0.5f * platform::renderedSize(table).x, 1e-3f)
            << shape << ": the countdown's width";
        EXPECT_NEAR(0.5f * (coin.min.x + coin.max.x), table.position().x, 1e-3f) << shape;
    }
}

// Paused, then turned, then turned back: the veil keeps every tap off the table, to the
// window's edges, and the panel stays on screen.
TEST_P(PhoneTurn, ThePauseVeilsTheWholeWindow) {
    const Turn t = GetParam();
    game.engine().sceneManager().loadNow(t.mode == zarvo::sim::Mode::Single ? zarvo::kSinglePlayer
                                                                            : zarvo::kMultiPlayer);
    game.run(4.0);
    game.engine().pushBack();
    game.step();
    for (const platform::Screen s : {t.to, t.from}) {
        game.resize(s);
        game.step();
        const std::string shape = std::to_string(s.width) + "x" + std::to_string(s.height);
        EXPECT_TRUE(liesWithin(view(), rectBounds(named(zarvo::objects::kPauseLayer))))
            << shape << ": the veil " << boundsText(rectBounds(named(zarvo::objects::kPauseLayer)))
            << " leaves part of the view " << boundsText(view()) << " bare";
        for (const char* button :
             {zarvo::objects::kResumeButton, zarvo::objects::kLeaveMatchButton}) {
            EXPECT_TRUE(liesWithin(rectBounds(named(button)), view())) << shape << ": " << button;
        }
    }
}

// Turned mid-match, the match played out: the result's panel, in the view, holds everything the
// result shows, the icons (sprites of the table) with the canvas's words and buttons.
TEST_P(PhoneTurn, TheResultHoldsItsPartsOnItsPanel) {
    const Turn t = GetParam();
    zarvo::sim::Simulation sim(game.engine(), 1, 11u, t.mode);
    sim.begin();
    const auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            game.step();
            sim.afterFrame();
        }
    };
    frames(300);
    game.resize(t.to);
    for (int i = 0; i < 60 * 600 && !sim.resultShown(); ++i) {
        frames(1);
    }
    ASSERT_TRUE(sim.resultShown()) << "the match did not end";
    frames(90);
    const Bounds veil = platform::rendererOf(named(zarvo::objects::kResultVeil)).bounds();
    EXPECT_TRUE(liesWithin(view(), veil))
        << "the veil " << boundsText(veil) << " leaves part of " << boundsText(view()) << " bare";
    const Bounds panel = platform::rendererOf(named(zarvo::objects::kResultPanel)).bounds();
    // For one person, as wide as on a table made at this shape (its face 0.86 of the table, 344
    // of the picture's 400 pixels), or nearly, where the height allows no more: held as built
    // after a turn to a shorter phone, it would be 0.8 as wide. Face to face both halves fill
    // the height already.
    if (t.mode == zarvo::sim::Mode::Single) {
        const float face = (panel.max.x - panel.min.x) * 344.0f / 400.0f;
        const float table = platform::renderedSize(named(zarvo::objects::kBackground)).x;
        EXPECT_GE(face, 0.9f * 0.86f * table) << "the panel's width";
        EXPECT_LE(face, 1.001f * 0.86f * table) << "the panel's width";
    }
    EXPECT_TRUE(liesWithin(panel, view()))
        << "the panel " << boundsText(panel) << " off " << boundsText(view());
    std::vector<const char*> parts = {zarvo::objects::kRestartButton,
                                      zarvo::objects::kMainMenuButton};
    if (t.mode == zarvo::sim::Mode::Multi) {
        parts.push_back(zarvo::objects::kFarRestartButton);
        parts.push_back(zarvo::objects::kFarMainMenuButton);
    }
    for (const char* part : parts) {
        EXPECT_TRUE(liesWithin(rectBounds(named(part)), panel)) << part << " off the panel";
    }
    int icons = 0;
    for (const char* icon : {zarvo::objects::kWinIcon, zarvo::objects::kLostIcon,
                             zarvo::objects::kFarWinIcon, zarvo::objects::kFarLostIcon}) {
        platform::SceneObject* o = game.scene().find(icon);
        if (o && platform::rendererOf(*o).enabled && platform::rendererOf(*o).color.a > 0.5f) {
            ++icons;
            const Bounds b = platform::rendererOf(*o).bounds();
            EXPECT_TRUE(liesWithin(b, panel))
                << icon << " " << boundsText(b) << " off " << boundsText(panel);
        }
    }
    EXPECT_EQ(icons, t.mode == zarvo::sim::Mode::Single ? 1 : 2) << "icons shown";
}

INSTANTIATE_TEST_SUITE_P(, PhoneTurn, testing::ValuesIn(kTurns),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
