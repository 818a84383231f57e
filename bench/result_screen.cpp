// The game's result screen in its window, held still until the time is up: a single-player
// match whose referee ends it as won at 3.5 s, the presentation that follows, and then nothing
// but the screen. The still-screen benchmark measures the game here; the game itself leaves no
// result screen standing without a person to look at it.
//     bench_result_screen SECONDS
#include "cards/GameNames.hpp"
#include "engine/Scene.hpp"
#include "scenes/Scenes.hpp"
#include "sdl/SdlGame.hpp"
#include "single_player/Game_Controller.hpp"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>

int main(int argc, char* argv[]) {
    if (argc != 2 || std::atof(argv[1]) <= 0.0) {
        std::fprintf(stderr, "usage: bench_result_screen SECONDS\n");
        return 2;
    }
    constexpr double kEndsAt = 3.5; // game seconds: the countdown is over, play has begun
    platform::sdl::SdlGameOptions options;
    options.video.window = {540, 960};
    options.assetDir = ZARVO_ASSET_DIR;
    options.dataDir = std::filesystem::temp_directory_path() / "zarvo-bench-result";
    std::filesystem::create_directories(options.dataDir);
    options.seconds = std::atof(argv[1]);
    options.timing = true;
    try {
        platform::sdl::SdlGame game(options);
        platform::Engine& engine = game.engine();
        zarvo::registerScenes(engine);
        // The result screen itself, not the full-screen ad it shows now and then, for a player
        // who has seen the first match's hints.
        engine.settings().setInt(zarvo::keys::kNextAd, 3);
        engine.settings().setInt(zarvo::keys::kFirstMatchHints, 1);
        engine.sceneManager().loadNow(zarvo::kSinglePlayer);
        auto& referee =
            *engine.scene()->find(zarvo::objects::kReferee)->getComponent<zarvo::Game_Controller>();
        game.afterFrame = [&] {
            if (referee.isGameRunning() && engine.clock().now() >= kEndsAt) {
                referee.finishedGame(true);
            }
        };
        game.run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_result_screen: %s\n", e.what());
        return 1;
    }
    return 0;
}
