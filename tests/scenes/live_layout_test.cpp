// A window that changes shape mid-match: the table lays itself out again and the match goes on
// as if nothing had happened.
#include "RuleWatch.hpp"
#include "cards/Card_Controller.hpp"
#include "cards/GameNames.hpp"
#include "engine/Engine.hpp"
#include "engine/Scene.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/Tweens.hpp"
#include "headless/HeadlessGame.hpp"
#include "net/MatchHash.hpp"
#include "scenes/LoadedTable.hpp"
#include "scenes/Scenes.hpp"
#include "single_player/Center_Place_Controller.hpp"
#include "single_player/Player_Place_Controller.hpp"
#include "two_player/MultiPlayerCenterPlaceController.hpp"
#include "two_player/MultiPlayerPlayerPlaceController.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using platform::Vec3;

constexpr platform::Screen kPhone{540, 960};
constexpr platform::Screen kLandscape{960, 540};
// Taller phones: their bars gone, or the window dragged taller.
constexpr platform::Screen kPhone920{432, 960};
constexpr platform::Screen kPhone918{480, 960};

struct Table {
    explicit Table(const char* scene) : game(options()), loaded(game.engine()) {
        zarvo::registerScenes(game.engine());
        game.engine().settings().setInt(zarvo::keys::kNextAd, 5);
        game.engine().sceneManager().loadNow(scene);
        game.step();
    }
    static platform::headless::HeadlessOptions options() {
        platform::headless::HeadlessOptions o;
        o.assetDir = ZARVO_ASSET_DIR;
        o.screen = kPhone;
        o.seed = 7;
        return o;
    }
    std::uint64_t hash() {
        return zarvo::net::matchHash(*loaded.view(),
                                     static_cast<std::int64_t>(game.engine().frameCount()));
    }
    // The table's size, and the view's, in world units.
    platform::Vec2 tableSize() {
        return platform::renderedSize(*game.scene().find(zarvo::objects::kBackground));
    }
    platform::Vec2 viewSize() { return game.engine().viewSize(*game.scene().mainCamera()); }
    float cardWidth() {
        const auto* card = game.scene().find(zarvo::objects::kCards)->child(0);
        return zarvo::cardOf(*card)
                   .front->getComponent<platform::SpriteRenderer>()
                   ->sprite->bounds()
                   .size()
                   .x *
               card->localScale().x;
    }

    platform::headless::HeadlessGame game;
    zarvo::LoadedTable loaded;
};

// Every place a card can be at rest or on its way to, in the layout as it is now.
template <class Row, class Centre>
std::vector<Vec3> places(platform::Scene& scene, const zarvo::objects::SeatObjects& near,
                         const zarvo::objects::SeatObjects& far) {
    std::vector<Vec3> all;
    for (const char* name : {near.row, far.row}) {
        const Row& row = *scene.find(name)->getComponent<Row>();
        for (int i = 0; i < 5; ++i) {
            all.push_back(row.slotPosition(i));
        }
        all.push_back(row.stack->position());
    }
    const Centre& centre = *scene.find(zarvo::objects::kCentre)->getComponent<Centre>();
    for (int i = 0; i < 4; ++i) {
        all.push_back(centre.position(i));
    }
    all.push_back(scene.find(zarvo::objects::kBackground)->position());
    return all;
}

struct Case {
    const char* name;
    const char* scene;
};

class LiveLayout : public testing::TestWithParam<Case> {};

// 9:16, then 16:9 while the computer (or the referee's renewals) keep the table going, then
// other phone shapes and back: the table's hash follows the one of a match that never changed
// shape, frame for frame, and every card lies at a place of the new layout or is on its way to
// one. On a phone shape the table fills the window to its edges, a sixth of it for each card.
TEST_P(LiveLayout, AResizeMidMatchMovesEveryCardAndChangesNothingElse) {
    const Case c = GetParam();
    const bool single = std::string(c.scene) == zarvo::kSinglePlayer;
    Table still(c.scene);
    Table turned(c.scene);
    const RuleWatch rules(turned.game);
    const float phoneCard = turned.cardWidth();

    const auto placesNow = [&] {
        platform::Scene& scene = turned.game.scene();
        return single ? places<zarvo::Player_Place_Controller, zarvo::Center_Place_Controller>(
                            scene, zarvo::objects::kSinglePlayerSeats[0],
                            zarvo::objects::kSinglePlayerSeats[1])
                      : places<zarvo::MultiPlayerPlayerPlaceController,
                               zarvo::MultiPlayerCenterPlaceController>(
                            scene, zarvo::objects::kTwoPlayerSeats[0],
                            zarvo::objects::kTwoPlayerSeats[1]);
    };
    const auto everyCardInAPlace = [&](const char* when) {
        const std::vector<Vec3> all = placesNow();
        platform::Scene& scene = turned.game.scene();
        for (const platform::SceneObject* card : scene.find(zarvo::objects::kCards)->children()) {
            const auto going = scene.tweens().moveTarget(*card);
            const Vec3 at = going ? *going : card->position();
            float nearest = 1e9f;
            for (const Vec3& p : all) {
                nearest = std::min(nearest, glm::distance(at, p));
            }
            EXPECT_LT(nearest, 1e-3f)
                << when << ": a card " << (going ? "heading" : "resting") << " off every place";
        }
    };

    // Mid-match, after the countdown; a renewal or a reshuffle may be under way.
    const struct {
        int frame;
        platform::Screen screen;
    } steps[] = {{300, kLandscape}, {420, kPhone},    {460, kPhone920}, {500, kLandscape},
                 {580, kPhone918},  {620, kPhone920}, {660, kPhone}};
    int frame = 1;
    for (const auto& s : steps) {
        for (; frame < s.frame; ++frame) {
            still.game.step();
            turned.game.step();
            ASSERT_EQ(turned.hash(), still.hash()) << "frame " << frame;
        }
        turned.game.resize(s.screen);
        still.game.step();
        turned.game.step();
        ++frame;
        ASSERT_EQ(turned.hash(), still.hash()) << "frame " << frame;
        everyCardInAPlace(s.screen.width > s.screen.height ? "landscape" : "portrait");
        if (s.screen.width > s.screen.height) {
            EXPECT_GT(turned.cardWidth(), 1.5f * phoneCard) << "the wide table's cards";
        } else {
            const platform::Vec2 view = turned.viewSize();
            const platform::Vec2 table = turned.tableSize();
            EXPECT_NEAR(table.x, view.x, 1e-4f * view.x)
                << s.screen.width << "x" << s.screen.height;
            EXPECT_NEAR(table.y, view.y, 1e-4f * view.y)
                << s.screen.width << "x" << s.screen.height << ": felt round the table";
            EXPECT_FLOAT_EQ(turned.cardWidth(), table.x / 6)
                << s.screen.width << "x" << s.screen.height;
        }
    }
    for (; frame < 900; ++frame) {
        still.game.step();
        turned.game.step();
        ASSERT_EQ(turned.hash(), still.hash()) << "frame " << frame;
    }
    EXPECT_FLOAT_EQ(turned.cardWidth(), phoneCard) << "the phone's cards again";
    EXPECT_EQ(turned.game.scene().name(), c.scene) << "the match went on";
}

INSTANTIATE_TEST_SUITE_P(, LiveLayout,
                         testing::Values(Case{"SinglePlayer", zarvo::kSinglePlayer},
                                         Case{"MultiPlayer", zarvo::kMultiPlayer}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
