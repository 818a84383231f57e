/*
 * Runs a batch of simulated matches without a display and turns the result into printed figures,
 * files and an exit code. The game is built and its settings are written first, then the report is
 * opened, and the simulation and the optional recorder are attached before begin. The loop steps
 * one frame at a time and lets the simulation look at each, until it has finished or a stop is
 * requested. Afterwards a broken rule decides the exit code first, then a failed report, then a
 * stop, then a failed recording.
 */
#include "sim/HeadlessSimulation.hpp"

#include "headless/HeadlessGame.hpp"
#include "replay/Recorder.hpp"
#include "scenes/Scenes.hpp"
#include "screens/OpponentLevels.hpp"
#include "sim/ReportFile.hpp"
#include "sim/Simulation.hpp"
#include "system/StopSignals.hpp"

#include <chrono>
#include <cstdio>
#include <iostream>
#include <optional>

namespace zarvo::sim {

std::string summaryLine(const RunSummary& s, double wallSeconds) {
    std::string line = std::to_string(s.matches) + " matches:";
    for (std::size_t i = 0; i < s.outcomes.size(); ++i) {
        line += (i ? ", " : " ") + s.outcomes[i].first + " " + std::to_string(s.outcomes[i].second);
    }
    char figures[200];
    // snprintf cuts text that does not fit, so long figures shorten the line and do not overrun
    // the buffer. A wall time of zero prints a speed of 0x instead of dividing by it.
    std::snprintf(figures, sizeof figures,
                  "; longest %.1f s, most renewals %d, most reshuffles %d; %.1f game seconds in "
                  "%.2f s (%.0fx real time)",
                  s.longestGameSeconds, s.mostRenewals, s.mostReshuffles, s.totalGameSeconds,
                  wallSeconds, wallSeconds > 0 ? s.totalGameSeconds / wallSeconds : 0.0);
    return line + figures;
}

std::string matchesPlayed(std::size_t played, int asked) {
    return std::to_string(played) + " of " + std::to_string(asked) + " matches played";
}

int runHeadlessSimulation(const SimulationRun& run) {
    const platform::StopSignals stop;
    platform::headless::HeadlessOptions options;
    options.assetDir = run.assetDir;
    options.dataDir = run.dataDir;
    // Without a folder of the player's, what the matches write would go to a throwaway one
    // after every match, and the run would wait for the disk.
    options.keepNothing = true;
    if (!run.dataDir.empty()) {
        std::filesystem::create_directories(run.dataDir);
    }
    options.seed = run.seed;
    platform::headless::HeadlessGame game(options);
    registerScenes(game.engine());
    // With no level given the setting is left untouched, so a value kept in the data folder still
    // counts.
    if (run.level) {
        game.engine().settings().setInt(keys::kLevel, *run.level);
    }
    if (run.careful) {
        game.engine().settings().setInt(keys::kCarefulPlay, 1);
    }

    ReportFile report;
    // A report that cannot be opened ends the run here, with the code open gives, before any match
    // is played.
    if (const int refused = report.open(run.report, run.seed)) {
        return refused;
    }
    // Started after the game is built, so loading does not lower the reported speed.
    const auto started = std::chrono::steady_clock::now();
    Simulation simulation(game.engine(), run.matches, run.seed, run.mode, run.storm,
                          WayOn::PlayAgain, run.nearBot);
    report.follow(simulation);
    std::optional<replay::Recorder> recorder;
    // Needs the simulation's first scene, so it comes after the constructor, yet before begin so
    // that it is in place from the start of play.
    if (!run.record.empty()) {
        recorder.emplace(game.engine(), run.record, run.seed, simulation.firstScene());
    }
    simulation.begin();
    while (!simulation.finished() && !stop.requested()) {
        game.step();
        simulation.afterFrame();
    }
    // Finished before the check for a broken rule, so the recording is closed on that path too. No
    // recorder counts as success, and a failure is only printed here: the summary and report still
    // follow.
    const bool recorded = !recorder || recorder->finish();
    if (!recorded) {
        std::cerr << "zarvo: cannot write the whole recording to " << run.record << ": "
                  << recorder->failure() << '\n';
    }
    if (!simulation.violation().empty()) {
        report.finish(); // the matches before the broken rule
        return brokenRuleExit(simulation.violation());
    }
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    std::cout << summaryLine(simulation.summary(), wall) << '\n';
    // An empty name stands for a run that no signal stopped.
    const char* stoppedBy = stop.requested() ? platform::StopSignals::name(stop.received()) : "";
    if (!report.finish(stoppedBy)) {
        return 1;
    }
    if (stop.requested()) {
        return stop.reportStop(game.engine().frameCount(),
                               matchesPlayed(simulation.summary().matches, run.matches));
    }
    return recorded ? 0 : 1;
}

} // namespace zarvo::sim
