// The time the app spends away is not the game's, however long the backend was held meanwhile.
#include "scenes/Scenes.hpp"
#include "sdl/SdlGame.hpp"

#include <SDL.h>

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace {

void push(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    SDL_PushEvent(&e);
}

TEST(BackgroundReturn, TheFirstFrameBackDoesNotCatchUpTheTimeAway) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("zarvo-away-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    double whileAway = 0.0;
    double firstFrameBack = 0.0;
    {
        platform::sdl::SdlGameOptions options;
        options.offscreen = true;
        options.assetDir = ZARVO_ASSET_DIR;
        options.dataDir = folder;
        options.frames = 8;
        platform::sdl::SdlGame game(options);
        zarvo::registerScenes(game.engine());
        game.engine().sceneManager().loadNow(zarvo::kMainMenu);
        int frame = 0;
        game.afterFrame = [&] {
            const double now = game.engine().clock().now();
            switch (++frame) {
            case 2:
                push(SDL_APP_WILLENTERBACKGROUND);
                break;
            case 4:
                whileAway = now;
                // Android holds the whole loop while the app is away; this stands in for it.
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                push(SDL_APP_DIDENTERFOREGROUND);
                break;
            case 5:
                firstFrameBack = now;
                break;
            default:
                break;
            }
        };
        game.run();
        ASSERT_GE(frame, 5);
    }
    std::filesystem::remove_all(folder);
    // One ordinary frame at most, not the 0.3 s spent away.
    EXPECT_LT(firstFrameBack - whileAway, 0.1);
}

} // namespace
