// A first launch recorded in the window, through the menu into a match, replays headless as
// the same game: the recording starts from the settings as they were before the menu's first
// step wrote "nextAd" and drew from the random numbers that later deal the cards.
#include "cards/GameNames.hpp"
#include "engine/BoxCollider2D.hpp"
#include "engine/Scene.hpp"
#include "headless/HeadlessGame.hpp"
#include "replay/Recorder.hpp"
#include "replay/ReplayDriver.hpp"
#include "replay/ReplayFile.hpp"
#include "scenes/Scenes.hpp"
#include "sdl/SdlGame.hpp"

#include <SDL.h>

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <optional>

namespace {

namespace fs = std::filesystem;

// A left click as the window system delivers it, in the window's logical pixels.
void click(platform::Vec2 at) {
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = static_cast<Sint32>(at.x);
        e.button.y = static_cast<Sint32>(at.y);
        SDL_PushEvent(&e);
    }
}

TEST(FirstLaunchRecording, AWindowedFirstLaunchIntoAMatchReplays) {
    const fs::path folder =
        fs::temp_directory_path() / ("zarvo-first-launch-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "data"); // empty: a first launch
    const fs::path file = folder / "run.replay";
    {
        platform::sdl::SdlGameOptions options;
        options.offscreen = true;
        options.assetDir = ZARVO_ASSET_DIR;
        options.dataDir = folder / "data";
        options.seconds = 30.0; // the match is left long before; this only ends a run gone wrong
        platform::sdl::SdlGame game(options);
        platform::Engine& engine = game.engine();
        zarvo::registerScenes(engine);
        zarvo::replay::Recorder recorder(engine, file, options.seed, zarvo::kMainMenu);
        engine.sceneManager().loadNow(zarvo::kMainMenu);
        bool clicked = false;
        std::optional<double> matchStarted;
        game.afterFrame = [&] {
            platform::Scene& scene = *engine.scene();
            const platform::SceneObject* stack = scene.find(zarvo::objects::kSinglePlayerStack);
            if (!clicked && stack && stack->getComponent<platform::BoxCollider2D>()->enabled) {
                click(engine.worldToScreen({stack->position().x, stack->position().y}));
                clicked = true;
            }
            if (scene.name() == zarvo::kSinglePlayer && !matchStarted) {
                matchStarted = engine.clock().now();
            }
            // Past the deal and into the countdown: the cards show which random numbers dealt
            // them.
            if (matchStarted && engine.clock().now() - *matchStarted > 2.0) {
                engine.application().quit();
            }
        };
        game.run();
        ASSERT_TRUE(matchStarted) << "the click on the single-player stack led to no match";
        ASSERT_TRUE(recorder.finish());
    }
    const zarvo::replay::Recording recording = zarvo::replay::readRecording(file);
    EXPECT_TRUE(recording.settings.empty()) << "the first launch had no settings yet";
    platform::headless::HeadlessGame replay(
        zarvo::replay::headlessOptionsFor(recording, ZARVO_ASSET_DIR));
    zarvo::registerScenes(replay.engine());
    zarvo::replay::ReplayDriver driver(replay.engine(), recording);
    driver.runToEnd();
    EXPECT_EQ(driver.mismatch(), std::nullopt);
    EXPECT_EQ(driver.framesRun(), recording.frames);
    EXPECT_GT(driver.hashesMatched(), 4);
    fs::remove_all(folder);
}

} // namespace
