/*
 * Plays simulated matches, either headless, by handing the options to the simulator, or in a
 * window, with a Simulation called from the frame hook. In the window the report is opened, the
 * settings written, the recorder made and the simulation begun, in that order, before the loop
 * starts. The loop ends when the result is shown, a rule is broken or a signal comes, and the code
 * after it tells these cases apart.
 */
#include "app/Runs.hpp"

#include "cards/GameNames.hpp"
#include "scenes/Scenes.hpp"
#include "sdl/Paths.hpp"
#include "sdl/SdlGame.hpp"
#include "sim/HeadlessSimulation.hpp"
#include "sim/ReportFile.hpp"
#include "sim/Simulation.hpp"

#include <filesystem>
#include <iostream>

namespace zarvo::app {

namespace {

sim::Mode modeOf(const Options& options) {
    // Any word other than "multi" gives Single; no error is raised here.
    return options.mode == "multi" ? sim::Mode::Multi : sim::Mode::Single;
}

sim::NearBot nearBotOf(const Options& options) {
    return options.bot == "blind" ? sim::NearBot::Blind : sim::NearBot::Person;
}

// The same matches in the window, at the game's own pace, so that a person can watch.
int runWindowedSimulation(const Options& options, const std::string& assetDir) {
    const platform::StopSignals stop; // before SDL starts, so that SDL leaves the signals to it
    platform::sdl::SdlGame sdl(windowOptions(options, assetDir));
    registerScenes(sdl.engine());
    sim::ReportFile report;
    // A nonzero value is the exit code itself. Returning here means that no match is played when
    // the report cannot be opened.
    if (const int refused = report.open(options.report, options.seed)) {
        return refused;
    }
    chooseLevel(options, sdl.engine());
    if (options.careful) {
        sdl.engine().settings().setInt(keys::kCarefulPlay, 1);
    }
    sim::Simulation simulation(sdl.engine(), options.simulate, options.seed, modeOf(options),
                               options.storm, sim::WayOn::PlayAgain, nearBotOf(options));
    report.follow(simulation);
    // The simulation must exist by now, as it names the first scene, but must not have begun,
    // since the recorder has to be there before that scene loads.
    auto recorder = startRecording(options, sdl.engine(), simulation.firstScene());
    simulation.begin();
    // The bots look at every frame and tap on game time, as people do.
    sdl.watcherPlays = true;
    sdl.afterFrame = [&] {
        simulation.afterFrame();
        if (simulation.resultShown() || !simulation.violation().empty() || stop.requested()) {
            sdl.engine().application().quit();
        }
    };
    sdl.run();
    // Tested before the signal, so a broken rule decides the exit code even when a stop came in
    // the same frame.
    if (!simulation.violation().empty()) {
        report.finish(); // the matches before the broken rule
        return finishRecording(recorder, options, sim::brokenRuleExit(simulation.violation()));
    }
    const char* stoppedBy = stop.requested() ? platform::StopSignals::name(stop.received()) : "";
    // A report that cannot be finished gives 1, also when a signal ended the run; the signal's own
    // code is then not used.
    if (!report.finish(stoppedBy)) {
        return finishRecording(recorder, options, 1);
    }
    const int code =
        stop.requested()
            ? stop.reportStop(sdl.engine().frameCount(),
                              sim::matchesPlayed(simulation.summary().matches, options.simulate))
            : 0;
    return finishRecording(recorder, options, code);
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
    run.level = options.level;
    run.careful = options.careful;
    run.nearBot = nearBotOf(options);
    run.record = options.record;
    return sim::runHeadlessSimulation(run);
}

} // namespace zarvo::app
