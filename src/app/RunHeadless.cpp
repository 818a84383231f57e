/*
 * Runs one scene without a window for a set number of steps and turns the way it ended into an
 * exit code. The scene's name is checked before a recording is begun; then the level is stored and
 * the recorder made, both ahead of the scene load. The loop ends early on a quit request, a stop
 * signal or a broken rule, and each exit after the scene check goes through finishRecording.
 */
#include "app/Runs.hpp"
#include "app/SceneCheck.hpp"

#include "headless/HeadlessGame.hpp"
#include "scenes/LoadedTable.hpp"
#include "scenes/Scenes.hpp"
#include "sim/InvariantWatch.hpp"

#include <optional>

namespace zarvo::app {

namespace {

constexpr double kDefaultSeconds = 10.0;

} // namespace

int runHeadless(const Options& options, const std::string& assetDir) {
    const platform::StopSignals stop;
    platform::headless::HeadlessOptions headless;
    headless.assetDir = assetDir;
    if (!options.dataDir.empty()) {
        headless.dataDir = options.dataDir;
    }
    headless.seed = options.seed;
    headless.echoLog = true;

    platform::headless::HeadlessGame game(headless);
    registerScenes(game.engine());
    if (!sceneExists(game.engine(), options.scene)) {
        return 2;
    }
    chooseLevel(options, game.engine());
    auto recorder = startRecording(options, game.engine(), options.scene);
    game.engine().sceneManager().loadNow(options.scene);
    // A given frame count wins over seconds. Adding 0.5 before the cast rounds to the nearest
    // step: 10 s at 1/60 s a step gives 600, even if the division lands just below it.
    const std::int64_t frames =
        options.frames ? *options.frames
                       : static_cast<std::int64_t>(
                             options.seconds.value_or(kDefaultSeconds) / game.stepSeconds() + 0.5);
    LoadedTable table(game.engine());
    std::optional<sim::InvariantWatch> watch;
    if (options.checkInvariants) {
        watch.emplace(game.engine(), table);
    }
    for (std::int64_t i = 0;
         i < frames && !game.engine().application().quitRequested() && !stop.requested(); ++i) {
        game.step();
        if (watch) {
            if (auto violation = watch->afterFrame()) {
                return finishRecording(recorder, options, sim::brokenRuleExit(*violation));
            }
        }
    }
    const int code = stop.requested() ? stop.reportStop(game.engine().frameCount()) : 0;
    return finishRecording(recorder, options, code);
}

} // namespace zarvo::app
