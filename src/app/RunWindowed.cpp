#include "app/GameStatus.hpp"
#include "app/Runs.hpp"
#include "app/SceneCheck.hpp"

#include "scenes/LoadedTable.hpp"
#include "scenes/Scenes.hpp"
#include "sdl/Paths.hpp"
#include "sdl/SdlGame.hpp"
#include "sim/InvariantWatch.hpp"
#include "system/OutputFile.hpp"

#include <filesystem>
#include <iostream>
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

namespace {

// 0, or the exit code with one line on stderr: 2 when the file is no regular one.
int writeStatus(const std::filesystem::path& file, const std::string& status) {
    platform::OutputFile out(file);
    out.stream() << status << '\n';
    if (out.close()) {
        return 0;
    }
    std::cerr << "zarvo: cannot write the status to " << file.string() << ": "
              << (out.notRegular() ? "it " : "") << out.reason() << '\n';
    return out.notRegular() ? 2 : 1;
}

} // namespace

int runWindowed(const Options& options, const std::string& assetDir) {
    const platform::StopSignals stop; // before SDL starts, so that SDL leaves the signals to it
    platform::sdl::SdlGame sdl(windowOptions(options, assetDir));
    sdl.wakeWhenReadable(stop.wakeFd()); // a still screen sleeps until something happens
    registerScenes(sdl.engine());
    if (!sceneExists(sdl.engine(), options.scene)) {
        return 2;
    }
    chooseLevel(options, sdl.engine());
    auto recorder = startRecording(options, sdl.engine(), options.scene);
    sdl.engine().sceneManager().loadNow(options.scene);
    LoadedTable table(sdl.engine());
    std::optional<sim::InvariantWatch> watch;
    if (options.checkInvariants) {
        watch.emplace(sdl.engine(), table);
    }
    std::string broken;
    sdl.afterFrame = [&] {
        if (watch && broken.empty()) {
            if (auto violation = watch->afterFrame()) {
                broken = *violation;
                sdl.engine().application().quit();
            }
        }
        if (stop.requested()) {
            sdl.engine().application().quit();
        }
    };
    sdl.run();
    int code = 0;
    if (!broken.empty()) {
        code = sim::brokenRuleExit(broken);
    } else if (stop.requested()) {
        code = stop.reportStop(sdl.engine().frameCount());
    }
    // The recording is whole before anything else is written.
    code = finishRecording(recorder, options, code);
    if (!options.status.empty()) {
        const auto& presses = sdl.lastPresses();
        const int written =
            writeStatus(options.status, gameStatus(sdl.engine(), table.view(), presses.frame,
                                                   presses.points, presses.total));
        code = code == 0 ? written : code;
    }
    return code;
}

} // namespace zarvo::app
