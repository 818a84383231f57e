// The shadows under the stacks and piles stay soft: wherever cards lie at one spot, exactly one
// shadow shows there, the top card's, from the deal to the end of a match at both tables.
#include "cards/Card_Controller.hpp"
#include "cards/GameNames.hpp"
#include "engine/Scene.hpp"
#include "engine/SpriteRenderer.hpp"
#include "headless/HeadlessGame.hpp"
#include "scenes/Scenes.hpp"
#include "sim/Simulation.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

class StackShadowsTest : public ::testing::TestWithParam<zarvo::sim::Mode> {};

TEST_P(StackShadowsTest, EachSpotShowsOneShadowTheTopCards) {
    platform::headless::HeadlessOptions options;
    options.assetDir = ZARVO_ASSET_DIR;
    platform::headless::HeadlessGame game(options);
    zarvo::registerScenes(game.engine());
    zarvo::sim::Simulation simulation(game.engine(), 1, 5u, GetParam());
    simulation.begin();
    int checked = 0;
    for (int frame = 0; frame < 60 * 600 && !simulation.resultShown(); ++frame) {
        game.step();
        simulation.afterFrame();
        const platform::SceneObject* cards = game.scene().find(zarvo::objects::kCards);
        if (!cards) {
            continue; // still fading in
        }
        struct Card {
            platform::Vec3 at;
            int order;
            bool shadow;
        };
        std::vector<Card> all;
        for (const platform::SceneObject* c : cards->children()) {
            const zarvo::Card_Controller& card = zarvo::cardOf(*c);
            all.push_back({c->position(), platform::rendererOf(*card.front).sortingOrder,
                           platform::rendererOf(*card.shadow).enabled});
        }
        const float near = 0.01f * platform::renderedSize(*zarvo::cardOf(*cards->child(0)).front).y;
        for (const Card& a : all) {
            // The card drawn on top at a's spot, and the shadows shown there.
            const Card* top = &a;
            int shadows = 0;
            for (const Card& b : all) {
                if (std::fabs(a.at.x - b.at.x) < near && std::fabs(a.at.y - b.at.y) < near) {
                    top = b.order > top->order ? &b : top;
                    shadows += b.shadow ? 1 : 0;
                }
            }
            ASSERT_EQ(shadows, 1) << "frame " << frame << " at " << a.at.x << ", " << a.at.y;
            ASSERT_TRUE(top->shadow) << "frame " << frame;
        }
        ++checked;
    }
    EXPECT_TRUE(simulation.resultShown());
    EXPECT_GT(checked, 600);
}

INSTANTIATE_TEST_SUITE_P(Tables, StackShadowsTest,
                         ::testing::Values(zarvo::sim::Mode::Single, zarvo::sim::Mode::Multi),
                         [](const auto& info) {
                             return info.param == zarvo::sim::Mode::Single ? "Single" : "Multi";
                         });

} // namespace
