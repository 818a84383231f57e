#include "ReportText.hpp"
#include "headless/HeadlessGame.hpp"
#include "scenes/Scenes.hpp"
#include "sim/HeadlessSimulation.hpp"
#include "sim/ReportFile.hpp"
#include "sim/Simulation.hpp"
#include "system/Analytics.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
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

    // Opens the file afresh on each call, so it sees only what the writer has already passed on to
    // the file, not what still sits in its buffer.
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
    ASSERT_EQ(report.open(file, 8), 0);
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
    // With no matches the mean is written as 0 rather than as the result of dividing by zero.
    EXPECT_EQ(json.at("summary").at("meanGameSeconds"), 0.0);
}

// A report that cannot be written is known before the first match, not after hours of play,
// and nothing but a regular file is written: a FIFO would hold the run up before it starts, a
// device like /dev/full takes nothing in. A full disk shows with the opening's flush (here a
// file size limit of 0, which holds for root too).
TEST_F(ReportFileTest, AnUnwritableReportStopsTheRunBeforeItPlays) {
    const fs::path fifo = folder_ / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directories(folder_ / "a folder");
    const struct {
        fs::path report;
        bool sizeLimit;
        int code;
        const char* why;
    } cases[] = {
        {folder_ / "no such folder" / "report.json", false, 1, "No such file or directory"},
        {"/dev/full", false, 2, "it is not a regular file"},
        {fifo, false, 2, "it is not a regular file"},
        {folder_ / "a folder", false, 2, "it is not a regular file"},
        {folder_ / "limited.json", true, 1, "File too large"},
    };
    for (const auto& c : cases) {
        const fs::path data = folder_ / "data";
        fs::remove_all(data);
        int err[2];
        ASSERT_EQ(::pipe(err), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::dup2(err[1], 2);
            ::alarm(60); // a hang fails the case
            if (c.sizeLimit) {
                ::signal(SIGXFSZ, SIG_IGN);
                const rlimit none{0, 0};
                ::setrlimit(RLIMIT_FSIZE, &none);
            }
            zarvo::sim::SimulationRun run;
            run.matches = 2;
            run.assetDir = ZARVO_ASSET_DIR;
            run.dataDir = data;
            run.report = c.report;
            ::_exit(zarvo::sim::runHeadlessSimulation(run));
        }
        ::close(err[1]);
        std::string said;
        char bytes[512];
        for (ssize_t n; (n = ::read(err[0], bytes, sizeof bytes)) > 0;) {
            said.append(bytes, static_cast<std::size_t>(n));
        }
        ::close(err[0]);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status)) << c.report << " ended by signal " << WTERMSIG(status);
        EXPECT_EQ(WEXITSTATUS(status), c.code) << c.report;
        EXPECT_EQ(said,
                  "zarvo: cannot write the report to " + c.report.string() + ": " + c.why + "\n");
        EXPECT_TRUE(platform::Analytics::readEvents(data / "analytics.jsonl").empty())
            << c.report << ": a match was played";
    }
}

} // namespace
