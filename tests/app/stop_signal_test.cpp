// A run that is told to end (Ctrl-C, a closed terminal, a session logging out, a supervisor)
// stops after the frame under way and leaves what it owes: the recording's end line, the
// report and summary of the matches played, no temporary data folder. The exit code is 128 and
// the signal's number, as shells show a process that a signal ended.
#include "GameProcess.hpp"
#include "GameRun.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& file) {
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

struct StopCase {
    const char* name;
    std::string args;
    int signal;
    const char* signalName;
    bool report;
};

TEST(StopSignal, ARunStopsAfterItsFrameAndLeavesEverythingUsable) {
    const fs::path folder =
        fs::temp_directory_path() / ("zarvo-stop-" + std::to_string(::getpid()));
    // Appended piece by piece: a literal in front of a temporary string trips GCC's -Wrestrict.
    const auto in = [&](const char* name) {
        std::string quoted(1, '\'');
        quoted += (folder / name).string();
        quoted += '\'';
        return quoted;
    };
    const std::string recorded = " --record " + in("run.replay") + " --report " + in("r.json");
    const StopCase cases[] = {
        {"headless simulation", "--headless --simulate 100000" + recorded, SIGTERM, "SIGTERM",
         true},
        {"headless simulation, terminal gone", "--headless --simulate 100000" + recorded, SIGHUP,
         "SIGHUP", true},
        {"headless run", "--headless --seconds 1e9 --record " + in("run.replay"), SIGINT, "SIGINT",
         false},
        {"window, terminal gone",
         "--offscreen --record " + in("run.replay") + " --data-dir " + in("data"), SIGHUP, "SIGHUP",
         false},
        {"window, Ctrl-\\",
         "--offscreen --record " + in("run.replay") + " --data-dir " + in("data"), SIGQUIT,
         "SIGQUIT", false},
        {"window, terminated",
         "--offscreen --record " + in("run.replay") + " --data-dir " + in("data"), SIGTERM,
         "SIGTERM", false},
        {"simulation in the window",
         "--offscreen --simulate 1000" + recorded + " --data-dir " + in("data"), SIGINT, "SIGINT",
         true},
    };
    for (const StopCase& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder);
        fs::create_directories(folder / "tmp");
        {
            GameProcess game("TMPDIR='" + (folder / "tmp").string() + "'", c.args, folder / "out");
            ASSERT_TRUE(game.started());
            // Once the recording has its first second the run is well under way.
            ASSERT_TRUE(game.waitFor([&] {
                return readFile(folder / "run.replay").find(" hash 1 ") != std::string::npos;
            })) << game.output();
            game.signal(c.signal);
            EXPECT_EQ(game.exitCode(), 128 + c.signal) << game.output();
            const auto lines = gameLines(game.output());
            EXPECT_EQ(lines.size(), 1u) << game.output();
            const std::regex said(std::string("zarvo: stopped by ") + c.signalName +
                                  " after frame [0-9]+.*");
            EXPECT_TRUE(!lines.empty() && std::regex_match(lines.back(), said)) << game.output();
        }
        EXPECT_TRUE(fs::is_empty(folder / "tmp")) << "a temporary data folder was left behind";
        const GameRun replayed = runGame("", "--replay " + in("run.replay"));
        EXPECT_EQ(replayed.exitCode, 0) << replayed.output;
        EXPECT_NE(replayed.output.find("the same game"), std::string::npos) << replayed.output;
        if (c.report) {
            const std::string report = readFile(folder / "r.json");
            EXPECT_NE(report.find(std::string("\"stoppedBy\": \"") + c.signalName + "\""),
                      std::string::npos)
                << report;
            EXPECT_NE(report.find("\"summary\""), std::string::npos) << report;
        }
    }
    fs::remove_all(folder);
}

} // namespace
