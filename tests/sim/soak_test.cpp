#include "ReportText.hpp"
#include "engine/Scene.hpp"
#include "headless/HeadlessGame.hpp"
#include "replay/Recorder.hpp"
#include "replay/ReplayDriver.hpp"
#include "replay/ReplayFile.hpp"
#include "scenes/Scenes.hpp"
#include "sim/Simulation.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using zarvo::sim::Mode;
using zarvo::sim::Simulation;

struct Played {
    std::vector<zarvo::sim::MatchReport> reports;
    std::string violation;
    std::vector<std::string> events;
    bool menuShown = false;
};

// Matches played by the bots with the tap-storm beside them, the table's rules checked after
// every frame.
Played stormed(Mode mode, int matches, std::uint32_t seed, bool storm = true,
               long backAtFrame = -1) {
    platform::headless::HeadlessOptions options;
    options.assetDir = ZARVO_ASSET_DIR;
    platform::headless::HeadlessGame game(options);
    zarvo::registerScenes(game.engine());
    Simulation simulation(game.engine(), matches, seed, mode, storm);
    Played run;
    simulation.onReport([&](const auto& r) { run.reports.push_back(r); });
    simulation.begin();
    for (long frame = 0; !simulation.finished(); ++frame) {
        if (frame == backAtFrame) {
            game.engine().pushBack();
        }
        game.step();
        simulation.afterFrame();
        run.menuShown = run.menuShown || game.scene().name() == zarvo::kMainMenu;
    }
    run.violation = simulation.violation();
    run.events = game.engine().analytics().events();
    return run;
}

long finishedMatches(const Played& run) {
    return std::count_if(run.reports.begin(), run.reports.end(),
                         [](const auto& r) { return r.winner.has_value(); });
}

class SoakTest : public testing::TestWithParam<Mode> {};

// Taps everywhere at every moment, bursts of fingers, double taps and Back: the rules hold,
// every match ends, and each one played to its end is logged once.
TEST_P(SoakTest, StormedMatchesKeepTheRulesAndAllEnd) {
    const Played run = stormed(GetParam(), 50, 2026);
    ASSERT_EQ(run.violation, "");
    ASSERT_EQ(run.reports.size(), 50u);
    for (const auto& r : run.reports) {
        EXPECT_NE(r.outcome(), "none") << "match " << r.match << " never ended";
    }
    EXPECT_EQ(std::count(run.events.begin(), run.events.end(), "ended_round"),
              finishedMatches(run));
}

INSTANTIATE_TEST_SUITE_P(BothTables, SoakTest, testing::Values(Mode::Single, Mode::Multi),
                         [](const auto& info) {
                             return info.param == Mode::Single ? "Single" : "Multi";
                         });

TEST(StormTest, TheSameSeedStormsTheSameWay) {
    const auto json = [](const Played& run) { return reportText(4, run.reports); };
    EXPECT_EQ(json(stormed(Mode::Multi, 2, 4)), json(stormed(Mode::Multi, 2, 4)));
    EXPECT_NE(json(stormed(Mode::Multi, 2, 4)), json(stormed(Mode::Multi, 2, 4, false)));
}

// Back in the middle of a match leads to the menu; the simulator reports the match as left and
// picks its table again there, as a person would.
TEST(StormTest, AMatchLeftWithBackIsReportedAndTheNextOneComesFromTheMenu) {
    for (const Mode mode : {Mode::Single, Mode::Multi}) {
        const Played run = stormed(mode, 2, 9, false, 60 * 10);
        ASSERT_EQ(run.violation, "");
        ASSERT_EQ(run.reports.size(), 2u);
        EXPECT_TRUE(run.reports[0].left);
        EXPECT_FALSE(run.reports[1].left);
        EXPECT_TRUE(run.menuShown);
        EXPECT_EQ(run.events, std::vector<std::string>{"ended_round"});
    }
}

// The simulator reaches every match through input, so a recording of a stormed run of several
// matches, on either table, plays back the same game to its last frame.
TEST(StormTest, ARecordedRunOfSeveralMatchesReplaysExactly) {
    const auto file = std::filesystem::temp_directory_path() /
                      ("zarvo-storm-" + std::to_string(::getpid()) + ".replay");
    for (const Mode mode : {Mode::Single, Mode::Multi}) {
        {
            platform::headless::HeadlessOptions options;
            options.assetDir = ZARVO_ASSET_DIR;
            options.seed = 21;
            platform::headless::HeadlessGame game(options);
            zarvo::registerScenes(game.engine());
            Simulation simulation(game.engine(), 3, 21, mode, true);
            zarvo::replay::Recorder recorder(game.engine(), file, 21, simulation.firstScene());
            simulation.begin();
            while (!simulation.finished()) {
                game.step();
                simulation.afterFrame();
            }
            ASSERT_EQ(simulation.violation(), "");
            ASSERT_TRUE(recorder.finish());
        }
        const auto recording = zarvo::replay::readRecording(file);
        platform::headless::HeadlessGame game(
            zarvo::replay::headlessOptionsFor(recording, ZARVO_ASSET_DIR));
        zarvo::registerScenes(game.engine());
        zarvo::replay::ReplayDriver driver(game.engine(), recording);
        driver.runToEnd();
        EXPECT_EQ(driver.mismatch(), std::nullopt);
        EXPECT_EQ(driver.framesRun(), recording.frames);
        EXPECT_GT(driver.hashesMatched(), 60);
    }
    std::filesystem::remove(file);
}

} // namespace
