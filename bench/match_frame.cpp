// A busy single-player match, measured two ways: the cost of one frame while a bot and the
// computer race each other, in its parts, and how many game seconds a whole simulated match
// takes per wall second.
#include "headless/HeadlessGame.hpp"
#include "scenes/LoadedTable.hpp"
#include "scenes/Scenes.hpp"
#include "sim/InvariantWatch.hpp"
#include "sim/Simulation.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <memory>
#include <numeric>
#include <vector>

namespace {

platform::headless::HeadlessOptions options() {
    platform::headless::HeadlessOptions o;
    o.assetDir = ZARVO_ASSET_DIR;
    return o;
}

// Matches back to back, for as long as the benchmark wants frames.
struct BusyTable {
    BusyTable() : game(options()) {
        zarvo::registerScenes(game.engine());
        simulation = std::make_unique<zarvo::sim::Simulation>(
            game.engine(), std::numeric_limits<int>::max(), 2024u);
        simulation->begin();
    }
    void frame() {
        game.step();
        simulation->afterFrame();
    }
    platform::headless::HeadlessGame game;
    std::unique_ptr<zarvo::sim::Simulation> simulation;
};

double median(std::vector<double>& values) {
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

double mean(const std::vector<double>& values) {
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

double microsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
        .count();
}

// The whole frame of a simulated match (median_us), and in it the game's own update
// (frame_update_us: the engine's frame with the game's behaviours) and the table's rule checks
// (rule_checks_us, taken again on the same frame by a watch of its own, which the benchmark's
// own time per iteration includes); the rest is the simulator's bots and bookkeeping. Medians,
// and means (*_mean_us), which the slow frames (a scene's load, the settings written) weigh on.
void BM_BusyMatchFrame(benchmark::State& state) {
    BusyTable table;
    zarvo::LoadedTable loaded(table.game.engine());
    zarvo::sim::InvariantWatch rules(table.game.engine(), loaded);
    // Past the countdown: both sides play from here on, match after match.
    for (int i = 0; i < 240; ++i) {
        table.frame();
    }
    std::vector<double> whole;
    std::vector<double> update;
    std::vector<double> checks;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        table.game.step();
        update.push_back(microsSince(start));
        table.simulation->afterFrame();
        whole.push_back(microsSince(start));
        const auto checked = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(rules.afterFrame());
        checks.push_back(microsSince(checked));
    }
    state.counters["frame_update_mean_us"] = mean(update);
    state.counters["rule_checks_mean_us"] = mean(checks);
    state.counters["median_us"] = median(whole);
    state.counters["frame_update_us"] = median(update);
    state.counters["rule_checks_us"] = median(checks);
}
BENCHMARK(BM_BusyMatchFrame)->Iterations(100000);

void BM_SimulatedMatch(benchmark::State& state) {
    double gameSeconds = 0.0;
    std::uint32_t seed = 1;
    for (auto _ : state) {
        platform::headless::HeadlessGame game(options());
        zarvo::registerScenes(game.engine());
        zarvo::sim::Simulation one(game.engine(), 1, seed++);
        one.begin();
        while (!one.finished()) {
            game.step();
            one.afterFrame();
        }
        gameSeconds += one.gameSecondsSimulated();
    }
    state.counters["game_seconds_per_second"] =
        benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SimulatedMatch)->Unit(benchmark::kMillisecond)->Iterations(30);

} // namespace

BENCHMARK_MAIN();
