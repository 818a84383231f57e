// On a still screen the SDL backend runs one frame per still stretch, when the engine's next
// timed step is due, instead of a frame every 1/60 s. The game must go the same way.
#include "cards/Card_Controller.hpp"
#include "cards/GameNames.hpp"
#include "engine/Scene.hpp"
#include "headless/HeadlessGame.hpp"
#include "scenes/Scenes.hpp"
#include "two_player/MultiPlayerCenterPlaceController.hpp"
#include "two_player/MultiPlayerGameController.hpp"
#include "two_player/MultiPlayerStackController.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace {

// Its deal leaves neither row a move: the referee renews the centre four times, two seconds
// after each look, before a row can move again (the benchmark's blocked match, too).
constexpr std::uint32_t kBlockedDeal = 24257;
constexpr double kStep = 1.0 / 60.0;

struct TableRun {
    std::vector<std::pair<int, int>> pileTops; // each new pair of top values, in order
    std::size_t leftStack = 0;
    std::size_t rightStack = 0;
    std::uint64_t frames = 0;
};

// Twenty seconds of a two-player table that nobody taps. `sleeping`: a frame lasts as long as
// the engine says nothing changes, as the SDL backend sleeps, else 1/60 s.
TableRun leaveTheTableAlone(bool sleeping) {
    platform::headless::HeadlessOptions options;
    options.assetDir = ZARVO_ASSET_DIR;
    options.seed = kBlockedDeal;
    platform::headless::HeadlessGame game(options);
    platform::Engine& engine = game.engine();
    zarvo::registerScenes(engine);
    engine.sceneManager().loadNow(zarvo::kMultiPlayer);
    platform::Scene& scene = game.scene();
    auto& referee =
        *scene.find(zarvo::objects::kReferee)->getComponent<zarvo::MultiPlayerGameController>();
    auto& centre = *scene.find(zarvo::objects::kCentre)
                        ->getComponent<zarvo::MultiPlayerCenterPlaceController>();
    TableRun run;
    while (engine.clock().now() < 20.0) {
        const double still = engine.stillFor();
        engine.frame(sleeping && still > kStep ? still : kStep);
        const platform::SceneObject* left = referee.getLeftCard();
        const platform::SceneObject* right = referee.getRightCard();
        if (left && right) {
            const std::pair tops{zarvo::cardOf(*left).getValue(), zarvo::cardOf(*right).getValue()};
            if (run.pileTops.empty() || run.pileTops.back() != tops) {
                run.pileTops.push_back(tops);
            }
        }
    }
    const auto stackSize = [](platform::SceneObject* stack) {
        return stack->getComponent<zarvo::MultiPlayerStackController>()->getCards().size();
    };
    run.leftStack = stackSize(centre.leftStack);
    run.rightStack = stackSize(centre.rightStack);
    run.frames = engine.frameCount();
    return run;
}

TEST(StillTable, SleepingThroughStillStretchesPlaysTheSameAsEveryFrame) {
    const TableRun everyFrame = leaveTheTableAlone(false);
    const TableRun sleeping = leaveTheTableAlone(true);
    ASSERT_EQ(everyFrame.pileTops.size(), 5u) << "the deal and four renewals";
    EXPECT_EQ(sleeping.pileTops, everyFrame.pileTops);
    EXPECT_EQ(sleeping.leftStack, everyFrame.leftStack);
    EXPECT_EQ(sleeping.rightStack, everyFrame.rightStack);
    EXPECT_LT(sleeping.frames * 5, everyFrame.frames)
        << sleeping.frames << " frames sleeping, " << everyFrame.frames << " every 1/60 s";
}

} // namespace
