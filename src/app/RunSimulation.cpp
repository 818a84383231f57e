#include "app/Runs.hpp"

#include "platform/sdl/Paths.hpp"
#include "platform/sdl/SdlGame.hpp"
#include "scenes/Scenes.hpp"
#include "sim/HeadlessSimulation.hpp"
#include "sim/Simulation.hpp"

#include <filesystem>
#include <iostream>

namespace zarvo::app {

namespace {

sim::Mode modeOf(const Options& options) {
    return options.mode == "multi" ? sim::Mode::Multi : sim::Mode::Single;
}

// The same matches in the window, at the game's own pace, so that a person can watch.
int runWindowedSimulation(const Options& options, const std::string& assetDir) {
    platform::sdl::SdlGame sdl(windowOptions(options, assetDir));
    registerScenes(sdl.engine());
    sim::Simulation simulation(sdl.engine(), options.simulate, options.seed, modeOf(options),
                               options.storm);
    simulation.begin();
    auto recorder = startRecording(options, sdl.engine());
    // The bots look at every frame and tap on game time, as people do.
    sdl.watcherPlays = true;
    sdl.afterFrame = [&] {
        simulation.afterFrame();
        if (simulation.resultShown() || !simulation.violation().empty()) {
            sdl.engine().application().quit();
        }
    };
    sdl.run();
    if (!simulation.violation().empty()) {
        return finishRecording(recorder, options, sim::brokenRuleExit(simulation.violation()));
    }
    if (!options.report.empty() &&
        !sim::writeReport(options.report, options.seed, simulation.reports())) {
        std::cerr << "zarvo: cannot write the report to " << options.report << '\n';
        return 1;
    }
    return finishRecording(recorder, options, 0);
}

} // namespace

int runSimulation(const Options& options, const std::string& assetDir) {
    if (!options.headless) {
        return runWindowedSimulation(options, assetDir);
    }
    sim::SimulationRun run;
    run.matches = options.simulate;
    run.mode = modeOf(options);
    run.seed = options.seed;
    run.assetDir = assetDir;
    run.dataDir = options.dataDir;
    run.report = options.report;
    run.storm = options.storm;
    run.record = options.record;
    return sim::runHeadlessSimulation(run);
}

} // namespace zarvo::app
