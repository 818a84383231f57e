#include "app/Runs.hpp"
#include "app/SceneCheck.hpp"

#include "platform/sdl/Paths.hpp"
#include "platform/sdl/SdlGame.hpp"
#include "scenes/Scenes.hpp"
#include "sim/InvariantWatch.hpp"

#include <filesystem>
#include <optional>
#include <string>

namespace zarvo::app {

platform::sdl::SdlGameOptions windowOptions(const Options& options, const std::string& assetDir) {
    platform::sdl::SdlGameOptions game;
    game.video.window = {options.windowWidth, options.windowHeight};
    game.video.fullscreen = options.fullscreen;
    game.offscreen = options.offscreen;
    game.assetDir = assetDir;
    // The command line has made --data-dir already; without a preference folder (empty) the
    // settings are kept for this run only.
    game.dataDir = options.dataDir.empty() ? platform::sdl::preferenceFolder("Zarvo", "zarvo")
                                           : std::filesystem::path(options.dataDir);
    game.seed = options.seed;
    game.frames = options.frames;
    game.seconds = options.seconds;
    game.screenshot = options.screenshot;
    game.timing = options.timing;
    return game;
}

int runWindowed(const Options& options, const std::string& assetDir) {
    platform::sdl::SdlGame sdl(windowOptions(options, assetDir));
    registerScenes(sdl.engine());
    if (!sceneExists(sdl.engine(), options.scene)) {
        return 2;
    }
    sdl.engine().sceneManager().loadNow(options.scene);
    auto recorder = startRecording(options, sdl.engine());
    std::optional<sim::InvariantWatch> watch;
    std::string broken;
    if (options.checkInvariants) {
        watch.emplace(sdl.engine());
        sdl.afterFrame = [&] {
            if (auto violation = watch->afterFrame(); violation && broken.empty()) {
                broken = *violation;
                sdl.engine().application().quit();
            }
        };
    }
    sdl.run();
    return finishRecording(recorder, options, broken.empty() ? 0 : sim::brokenRuleExit(broken));
}

} // namespace zarvo::app
