#include "ReportText.hpp"
#include "headless/HeadlessGame.hpp"
#include "scenes/Scenes.hpp"
#include "sim/HeadlessSimulation.hpp"
#include "sim/ReportFile.hpp"
#include "sim/Simulation.hpp"
#include "system/Analytics.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

class ReportFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("zarvo-report-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    static std::string read(const fs::path& file) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path folder_;
};

// The report is written match by match as they end, not kept for the end of the run: a long run
// holds no report in memory, and one stopped midway leaves its finished matches on the disk.
TEST_F(ReportFileTest, EachMatchIsOnTheDiskAsSoonAsItEnds) {
    platform::headless::HeadlessOptions options;
    options.assetDir = ZARVO_ASSET_DIR;
    platform::headless::HeadlessGame game(options);
    zarvo::registerScenes(game.engine());
    const fs::path file = folder_ / "report.json";
    zarvo::sim::ReportFile report;
    ASSERT_TRUE(report.open(file, 8));
    zarvo::sim::Simulation simulation(game.engine(), 3, 8);
    report.follow(simulation);
    simulation.begin();
    int seen = 0;
    while (!simulation.finished()) {
        game.step();
        simulation.afterFrame();
        if (simulation.summary().matches != seen) {
            seen = simulation.summary().matches;
            const std::string text = read(file);
            long written = 0;
            for (auto at = text.find("\"winner\""); at != std::string::npos;
                 at = text.find("\"winner\"", at + 1)) {
                ++written;
            }
            EXPECT_EQ(written, seen);
        }
    }
    ASSERT_TRUE(report.finish());
    const auto json = nlohmann::json::parse(read(file));
    EXPECT_EQ(json.at("seed"), 8);
    ASSERT_EQ(json.at("matches").size(), 3u);
    EXPECT_EQ(json.at("matches")[2].at("match"), 2);
    EXPECT_EQ(json.at("summary").at("matches"), 3);
}

TEST_F(ReportFileTest, ARunWithoutMatchesIsStillAWholeReport) {
    const auto json = nlohmann::json::parse(reportText(5, {}));
    EXPECT_EQ(json.at("seed"), 5);
    EXPECT_TRUE(json.at("matches").empty());
    EXPECT_EQ(json.at("summary").at("matches"), 0);
    EXPECT_EQ(json.at("summary").at("meanGameSeconds"), 0.0);
}

// A report that cannot be written is known before the first match, not after hours of play.
TEST_F(ReportFileTest, AnUnwritableReportStopsTheRunBeforeItPlays) {
    zarvo::sim::SimulationRun run;
    run.matches = 2;
    run.assetDir = ZARVO_ASSET_DIR;
    run.dataDir = folder_ / "data";
    run.report = folder_ / "no such folder" / "report.json";
    testing::internal::CaptureStderr();
    EXPECT_EQ(zarvo::sim::runHeadlessSimulation(run), 1);
    std::ostringstream expected;
    expected << "zarvo: cannot write the report to " << run.report << '\n';
    EXPECT_EQ(testing::internal::GetCapturedStderr(), expected.str());
    EXPECT_TRUE(platform::Analytics::readEvents(run.dataDir / "analytics.jsonl").empty());
}

} // namespace
