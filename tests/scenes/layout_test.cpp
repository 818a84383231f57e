#include "RuleWatch.hpp"
#include "cards/Card_Controller.hpp"
#include "cards/GameNames.hpp"
#include "platform/LocalAds.hpp"
#include "platform/Canvas.hpp"
#include "platform/Scene.hpp"
#include "platform/SpriteRenderer.hpp"
#include "platform/headless/HeadlessGame.hpp"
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
};

bool overlap(const Bounds& a, const Bounds& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

using Places = std::vector<std::pair<std::string, Vec3>>;

// Every place a card rests at: the slots and stacks of both rows and the four centre places.
template <class Row, class Centre>
Places restingPlaces(platform::Scene& scene, const char* near, const char* far) {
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
    const Vec3 table = scene.find(zarvo::objects::kBackground)
                           ->getComponent<platform::SpriteRenderer>()
                           ->bounds()
                           .size();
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
    const float margin = table.y * 0.005f;
    for (const auto& [name, p] : places) {
        const Bounds b = cardAt(p);
        EXPECT_GE(b.min.x, 0.0f) << name;
        EXPECT_LE(b.max.x, table.x) << name;
        EXPECT_LE(b.max.y, table.y - margin) << name;
        EXPECT_GE(b.min.y, bannerTop + margin) << name;
    }
    for (std::size_t i = 0; i < places.size(); ++i) {
        for (std::size_t j = i + 1; j < places.size(); ++j) {
            EXPECT_FALSE(overlap(cardAt(places[i].second), cardAt(places[j].second)))
                << places[i].first << " and " << places[j].first;
        }
    }
}

std::vector<LayoutCase> cases() {
    const std::pair<const char*, std::pair<int, int>> screens[] = {
        {"Hd9x16", {720, 1280}},      {"Fhd9x16", {1080, 1920}},  {"Tall9x18", {1080, 2160}},
        {"Tall9x19_5", {1080, 2340}}, {"Tall9x20", {1440, 3200}}, {"Tall9x21", {1080, 2520}}};
    std::vector<LayoutCase> all;
    static std::vector<std::string> names;
    names.reserve(12);
    for (const char* scene : {zarvo::kSinglePlayer, zarvo::kMultiPlayer}) {
        for (const auto& [name, size] : screens) {
            names.push_back(std::string(scene) + "_" + name);
            all.push_back({names.back().c_str(), scene, size.first, size.second});
        }
    }
    return all;
}

INSTANTIATE_TEST_SUITE_P(Portrait, LayoutTest, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
