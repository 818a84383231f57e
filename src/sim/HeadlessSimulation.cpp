#include "sim/HeadlessSimulation.hpp"

#include "platform/headless/HeadlessGame.hpp"
#include "replay/Recorder.hpp"
#include "scenes/Scenes.hpp"
#include "sim/Simulation.hpp"

#include <chrono>
#include <cstdio>
#include <iostream>
#include <optional>

namespace zarvo::sim {

int runHeadlessSimulation(const SimulationRun& run) {
    platform::headless::HeadlessOptions options;
    options.assetDir = run.assetDir;
    options.dataDir = run.dataDir;
    if (!run.dataDir.empty()) {
        std::filesystem::create_directories(run.dataDir);
    }
    options.seed = run.seed;
    platform::headless::HeadlessGame game(options);
    registerScenes(game.engine());

    const auto started = std::chrono::steady_clock::now();
    Simulation simulation(game.engine(), run.matches, run.seed, run.mode);
    simulation.begin();
    std::optional<replay::Recorder> recorder;
    if (!run.record.empty()) {
        recorder.emplace(game.engine(), run.record, run.seed);
    }
    while (!simulation.finished()) {
        game.step();
        simulation.afterFrame();
    }
    if (!simulation.violation().empty()) {
        std::cerr << "zarvo: the table broke a rule at " << simulation.violation() << '\n';
        return 3;
    }
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    const std::string nearSide =
        simulation.reports().empty() ? "player" : simulation.reports().front().sides[0];
    int nearWins = 0;
    for (const MatchReport& r : simulation.reports()) {
        nearWins += r.winner == nearSide ? 1 : 0;
    }
    const double simulated = simulation.gameSecondsSimulated();
    char line[200];
    std::snprintf(line, sizeof line,
                  "%d matches, %s won %d; %.1f game seconds in %.2f s (%.0fx real time)",
                  run.matches, nearSide.c_str(), nearWins, simulated, wall,
                  wall > 0 ? simulated / wall : 0.0);
    std::cout << line << '\n';
    if (!run.report.empty() && !writeReport(run.report, simulation.reports())) {
        std::cerr << "zarvo: cannot write the report to " << run.report << '\n';
        return 1;
    }
    if (recorder && !recorder->finish()) {
        std::cerr << "zarvo: cannot write the recording to " << run.record << '\n';
        return 1;
    }
    return 0;
}

} // namespace zarvo::sim
