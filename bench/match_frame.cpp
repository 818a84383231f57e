// A busy single-player match, measured two ways: the cost of one frame while a bot and the
// computer race each other, and how many game seconds a whole simulated match takes per wall
// second.
#include "platform/headless/HeadlessGame.hpp"
#include "scenes/Scenes.hpp"
#include "sim/Simulation.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <memory>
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

void BM_BusyMatchFrame(benchmark::State& state) {
    BusyTable table;
    // Past the countdown: both sides play from here on, match after match.
    for (int i = 0; i < 240; ++i) {
        table.frame();
    }
    std::vector<double> micros;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        table.frame();
        micros.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                .count());
    }
    std::nth_element(micros.begin(),
                     micros.begin() + static_cast<std::ptrdiff_t>(micros.size() / 2), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
}
BENCHMARK(BM_BusyMatchFrame)->Iterations(20000);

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
