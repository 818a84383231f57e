// The menu, a single-player match, the menu, a two-player match and the menu again, all through
// a person's taps. tools/memcheck runs this one under valgrind.
#include "Person.hpp"
#include "cards/GameNames.hpp"

#include "engine/Scene.hpp"
#include "scenes/Scenes.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(RoundTrip, MenuSinglePlayerMenuTwoPlayersMenu) {
    platform::headless::HeadlessOptions options;
    options.assetDir = ZARVO_ASSET_DIR;
    options.seed = 3;
    platform::headless::HeadlessGame game(options);
    zarvo::registerScenes(game.engine());
    game.engine().sceneManager().loadNow(zarvo::kMainMenu);
    // The order of this plan sets the order of the scenes expected below.
    Person person(11, {zarvo::objects::kSinglePlayerStack, zarvo::objects::kMultiPlayerStack});
    person.watch(game);

    std::vector<std::string> scenes{game.scene().name()};
    // 36000 frames, which at 60 a second is ten minutes of game time; a run that gets stuck ends
    // here and fails the assertion after the loop.
    constexpr long kTenMinutes = 60L * 600;
    for (long frame = 0; frame < kTenMinutes && !person.backAtTheMenu(); ++frame) {
        game.step();
        // Looking comes first, so that act() never uses a match whose scene has just been
        // replaced.
        person.look();
        person.act();
        // Only changes of name are recorded, so each visit to a scene adds one entry however many
        // frames it lasts.
        if (game.scene().name() != scenes.back()) {
            scenes.push_back(game.scene().name());
        }
    }
    ASSERT_TRUE(person.backAtTheMenu());
    EXPECT_FALSE(person.violation()) << *person.violation();
    EXPECT_EQ(scenes,
              (std::vector<std::string>{zarvo::kMainMenu, zarvo::kSinglePlayer, zarvo::kMainMenu,
                                        zarvo::kMultiPlayer, zarvo::kMainMenu}));
    // One event for each of the two matches.
    EXPECT_EQ(game.engine().analytics().events(), std::vector<std::string>(2, "ended_round"));
}

} // namespace
