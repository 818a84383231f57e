#include "RuleWatch.hpp"
#include "WorldBounds.hpp"
#include "ads/LocalAds.hpp"
#include "cards/Card_Controller.hpp"
#include "cards/GameNames.hpp"
#include "engine/BoxCollider2D.hpp"
#include "engine/Canvas.hpp"
#include "engine/Scene.hpp"
#include "engine/SpriteRenderer.hpp"
#include "headless/HeadlessGame.hpp"
#include "scenes/Scenes.hpp"
#include "single_player/Center_Place_Controller.hpp"
#include "single_player/Player_Place_Controller.hpp"
#include "two_player/MultiPlayerCenterPlaceController.hpp"
#include "two_player/MultiPlayerPlayerPlaceController.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using platform::Bounds;
using platform::Vec3;

struct LayoutCase {
    const char* name;
    const char* scene;
    int width, height;
    // How much wider than the portrait table's (a sixth of the frame) the cards must be; 0: a
    // phone's table, exactly the portrait one.
    float cardGoal;
};

// The camera's whole view in the world.
Bounds viewBounds(platform::headless::HeadlessGame& game) {
    const platform::Screen& screen = game.engine().screen();
    const platform::Vec2 a = game.engine().screenToWorld({0.0f, static_cast<float>(screen.height)});
    const platform::Vec2 b = game.engine().screenToWorld({static_cast<float>(screen.width), 0.0f});
    return {Vec3{a, 0.0f}, Vec3{b, 0.0f}};
}

// Strict comparisons, so boxes that merely touch do not overlap: one ending at x 2 and one
// starting at x 2 give 2 < 2, false. Depth is left out, since cards at different z would still
// cover each other on screen.
bool overlap(const Bounds& a, const Bounds& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

using Places = std::vector<std::pair<std::string, Vec3>>;

// Every place a card rests at: the slots and stacks of both rows and the four centre places.
template <class Row, class Centre>
Places restingPlaces(platform::Scene& scene, const char* near, const char* far) {
    // Two rows give five slots and a stack each, the centre four more: 2 * 6 + 4 = 16 places. The
    // controller types are template parameters because the two modes have separate classes that
    // offer the same members. The loaded scene must hold both named rows and the centre.
    Places places;
    for (const char* name : {near, far}) {
        const Row& row = *scene.find(name)->getComponent<Row>();
        for (int i = 0; i < 5; ++i) {
            places.emplace_back(std::string(name) + " slot " + std::to_string(i),
                                row.slotPosition(i));
        }
        places.emplace_back(row.stack->name(), row.stack->position());
    }
    const Centre& centre = *scene.find(zarvo::objects::kCentre)->getComponent<Centre>();
    for (int i = 0; i < 4; ++i) {
        places.emplace_back("centre " + std::to_string(i), centre.position(i));
    }
    return places;
}

class LayoutTest : public ::testing::TestWithParam<LayoutCase> {};

// Every card, stack and pile in view, clear of the banner, and no two places overlapping.
TEST_P(LayoutTest, KeepsEveryCardInViewAndClearOfTheBanner) {
    const LayoutCase c = GetParam();
    platform::headless::HeadlessOptions options;
    options.assetDir = ZARVO_ASSET_DIR;
    options.screen = {c.width, c.height};
    platform::headless::HeadlessGame game(options);
    const RuleWatch rules(game);
    zarvo::registerScenes(game.engine());
    game.engine().settings().setInt(zarvo::keys::kNextAd, 5);
    game.engine().sceneManager().loadNow(c.scene);
    game.step();
    platform::Scene& scene = game.scene();

    const platform::Screen& screen = game.engine().screen();
    const float bannerTop =
        game.engine().screenToWorld({0.0f, platform::LocalAds::bannerRect(screen).y}).y;
    const Bounds view = viewBounds(game);
    const Bounds face = zarvo::cardOf(*scene.find(zarvo::objects::kCards)->child(0))
                            .front->getComponent<platform::SpriteRenderer>()
                            ->bounds();
    const auto cardAt = [&face](Vec3 p) {
        const Vec3 half = face.size() * 0.5f;
        return Bounds{p - half, p + half};
    };

    const Places places =
        std::string(c.scene) == zarvo::kSinglePlayer
            ? restingPlaces<zarvo::Player_Place_Controller, zarvo::Center_Place_Controller>(
                  scene, zarvo::objects::kSinglePlayerSeats[0].row,
                  zarvo::objects::kSinglePlayerSeats[1].row)
            : restingPlaces<zarvo::MultiPlayerPlayerPlaceController,
                            zarvo::MultiPlayerCenterPlaceController>(
                  scene, zarvo::objects::kTwoPlayerSeats[0].row,
                  zarvo::objects::kTwoPlayerSeats[1].row);
    const float margin = view.size().y * 0.005f;
    for (const auto& [name, p] : places) {
        const Bounds b = cardAt(p);
        EXPECT_GE(b.min.x, view.min.x) << name;
        EXPECT_LE(b.max.x, view.max.x) << name;
        EXPECT_LE(b.max.y, view.max.y - margin) << name;
        EXPECT_GE(b.min.y, bannerTop + margin) << name;
    }
    for (std::size_t i = 0; i < places.size(); ++i) {
        for (std::size_t j = i + 1; j < places.size(); ++j) {
            EXPECT_FALSE(overlap(cardAt(places[i].second), cardAt(places[j].second)))
                << places[i].first << " and " << places[j].first;
        }
    }

    // A phone's table is the portrait one; on other shapes the cards are as large as the goal.
    const platform::Screen& frame = scene.frame();
    const float shape = static_cast<float>(frame.height) / static_cast<float>(frame.width);
    EXPECT_GE(shape, 16.0f / 9.0f - 0.01f);
    EXPECT_LE(shape, 21.0f / 9.0f + 0.01f);
    const float pixelsPerUnit = static_cast<float>(screen.height) / view.size().y;
    const float cardPixels = face.size().x * pixelsPerUnit;
    const float portraitCard = static_cast<float>(frame.width) / 6.0f;
    if (c.cardGoal == 0.0f) {
        EXPECT_EQ(frame.width, screen.width);
        EXPECT_EQ(frame.height, screen.height);
        EXPECT_NEAR(cardPixels, portraitCard, 0.01f);
    } else {
        EXPECT_GE(cardPixels, c.cardGoal * portraitCard)
            << "cards " << cardPixels << " px wide against " << portraitCard;
    }

    // What lies round the cards stays in view and clear of the banner, and no seat's name nor
    // caption lies on a place where a card rests.
    const auto inView = [&](const Bounds& b, const std::string& name) {
        EXPECT_GE(b.min.x, view.min.x) << name;
        EXPECT_LE(b.max.x, view.max.x) << name;
        EXPECT_LE(b.max.y, view.max.y) << name;
        EXPECT_GE(b.min.y, bannerTop) << name;
    };
    for (const auto& o : scene.objects()) {
        if (o->name() == zarvo::objects::kStackEdge || o->name() == zarvo::objects::kPlaceOutline) {
            inView(o->getComponent<platform::SpriteRenderer>()->bounds(), o->name());
        }
    }
    const std::vector<platform::SceneObject*>& furniture =
        scene.find(zarvo::objects::kTableCanvas)->children();
    for (const platform::SceneObject* o : furniture) {
        const Bounds b = rectBounds(*o);
        inView(b, o->name());
        for (const auto& [name, p] : places) {
            EXPECT_FALSE(overlap(b, cardAt(p))) << o->name() << " on " << name;
        }
    }
    // The seats' plates clear of each other, and every word on them legible: 12 of the
    // window's pixels.
    std::vector<Bounds> plates;
    for (const platform::SceneObject* o : furniture) {
        if (o->name() != zarvo::objects::kSeatPlate) {
            continue;
        }
        for (const Bounds& other : plates) {
            EXPECT_FALSE(overlap(rectBounds(*o), other)) << "the seats' plates overlap";
        }
        plates.push_back(rectBounds(*o));
        for (const platform::SceneObject* line : o->children()) {
            const auto* text = line->getComponent<platform::Text>();
            EXPECT_GE(text->fontSize * line->lossyScale().y * pixelsPerUnit, 12.0f)
                << "\"" << text->text << "\" on a seat's plate";
        }
    }
    EXPECT_EQ(plates.size(), 2u);
}

std::vector<LayoutCase> cases() {
    struct Shape {
        const char* name;
        int width, height;
        float cardGoal;
    };
    const Shape screens[] = {
        {"Hd9x16", 720, 1280, 0.0f},
        {"Fhd9x16", 1080, 1920, 0.0f},
        {"Tall9x18", 1080, 2160, 0.0f},
        {"Tall9x19_5", 1080, 2340, 0.0f},
        {"Tall9x20", 1440, 3200, 0.0f},
        {"Tall9x21", 1080, 2520, 0.0f},
        // Landscape: a laptop's window and full screen, a phone turned in its browser.
        {"Landscape1280x720", 1280, 720, 1.6f},
        {"Landscape1920x1080", 1920, 1080, 1.6f},
        {"PhoneTurned844x390", 844, 390, 1.6f},
        // Tablets either way, a square window: the width is used, the cards no smaller.
        {"Tablet3x4", 1536, 2048, 0.999f},
        {"Tablet4x3", 2048, 1536, 0.999f},
        {"Square", 1000, 1000, 0.999f},
        // A phone taller than any yet keeps the 9:21 table, felt above and below.
        {"Taller9x23", 1080, 2760, 0.999f}};
    std::vector<LayoutCase> all;
    static std::vector<std::string> names;
    names.reserve(2 * std::size(screens));
    for (const char* scene : {zarvo::kSinglePlayer, zarvo::kMultiPlayer}) {
        for (const Shape& shape : screens) {
            names.push_back(std::string(scene) + "_" + shape.name);
            all.push_back({names.back().c_str(), scene, shape.width, shape.height, shape.cardGoal});
        }
    }
    return all;
}

INSTANTIATE_TEST_SUITE_P(Shapes, LayoutTest, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

namespace {

// The menu's tap areas, once its opening is over, all on screen on every shape: the gear's
// thumb-sized one in its corner, the stacks' with their captions; and its backdrop covers the
// whole window, no bars.
class MenuLayoutTest : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(MenuLayoutTest, EveryTapAreaIsOnScreen) {
    platform::headless::HeadlessOptions options;
    options.assetDir = ZARVO_ASSET_DIR;
    options.screen = {GetParam().first, GetParam().second};
    platform::headless::HeadlessGame game(options);
    zarvo::registerScenes(game.engine());
    game.engine().sceneManager().loadNow(zarvo::kMainMenu);
    game.run(3.0);
    platform::Scene& scene = game.scene();
    const Bounds view = viewBounds(game);
    int covers = 0;
    for (const char* name : {zarvo::objects::kBackground, zarvo::objects::kViewCover}) {
        const platform::SceneObject* o = scene.find(name);
        if (!o) {
            continue; // a phone's menu needs no cover
        }
        const auto& backdrop = *o->getComponent<platform::SpriteRenderer>();
        if (!backdrop.enabled) {
            continue;
        }
        ++covers;
        const Bounds b = backdrop.bounds();
        EXPECT_LE(b.min.x, view.min.x + 1e-4f) << name;
        EXPECT_LE(b.min.y, view.min.y + 1e-4f) << name;
        EXPECT_GE(b.max.x, view.max.x - 1e-4f) << name;
        EXPECT_GE(b.max.y, view.max.y - 1e-4f) << name;
    }
    EXPECT_EQ(covers, 1) << "one backdrop, over the whole window";
    for (const char* name : {"MenuButton", "SinglePlayerStack", "MultiPlayerStack"}) {
        const platform::SceneObject& o = *scene.find(name);
        const auto& area = *o.getComponent<platform::BoxCollider2D>();
        EXPECT_TRUE(area.enabled) << name;
        const platform::Vec2 half = area.effectiveSize() * 0.5f;
        for (const platform::Vec2 c : {area.offset + half, area.offset - half}) {
            const Vec3 w = Vec3(o.worldMatrix() * platform::Vec4(c, 0.0f, 1.0f));
            EXPECT_GE(w.x, view.min.x) << name;
            EXPECT_LE(w.x, view.max.x) << name;
            EXPECT_GE(w.y, view.min.y) << name;
            EXPECT_LE(w.y, view.max.y) << name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, MenuLayoutTest,
    ::testing::Values(std::pair{1080, 1920}, std::pair{1440, 3200}, std::pair{1080, 2520},
                      std::pair{1536, 2048}, std::pair{1920, 1080}, std::pair{1280, 720},
                      std::pair{844, 390}, std::pair{1080, 2760}, std::pair{277, 492}),
    [](const auto& info) {
        return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
    });

} // namespace
