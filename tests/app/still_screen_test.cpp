// On a still screen the game sleeps until something happens: it does not wake to poll, its
// sound device is closed, and what it waits for (a stop signal here) still ends the sleep at
// once. In a real X window and offscreen, whose drivers wait in different ways.
#include "GameProcess.hpp"
#include "XServer.hpp"

#include <gtest/gtest.h>

#include <dirent.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// How often the process's threads have been put on a CPU so far (schedstat's third figure), and
// how many threads it has.
struct Runs {
    long long times = 0;
    int threads = 0;
};

Runs runsOf(pid_t pid) {
    Runs runs;
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* dir = ::opendir(tasks.c_str());
    if (!dir) {
        return runs;
    }
    while (const dirent* e = ::readdir(dir)) {
        if (e->d_name[0] == '.') {
            continue;
        }
        std::ifstream stat(tasks + "/" + e->d_name + "/schedstat");
        double cpu = 0.0;
        double waited = 0.0;
        long long times = 0;
        if (stat >> cpu >> waited >> times) {
            runs.times += times;
            ++runs.threads;
        }
    }
    ::closedir(dir);
    return runs;
}

struct StillCase {
    const char* name;
    std::string display; // empty: offscreen
};

TEST(StillScreen, TheMenuSleepsUntilSomethingHappensAndAStopSignalEndsItAtOnce) {
    const XServer x;
    std::vector<StillCase> cases{{"offscreen", ""}};
    if (!x.display().empty()) {
        cases.push_back({"X window", x.display()});
    }
    const fs::path folder =
        fs::temp_directory_path() / ("zarvo-still-" + std::to_string(::getpid()));
    for (const StillCase& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder);
        fs::create_directories(folder / "data");
        const std::string env =
            "SDL_AUDIODRIVER=dummy" + (c.display.empty() ? std::string()
                                                         : " DISPLAY=" + c.display +
                                                               " SDL_VIDEODRIVER=x11"
                                                               " SDL_RENDER_DRIVER=software");
        GameProcess game(env,
                         std::string(c.display.empty() ? "--offscreen " : "") + "--data-dir '" +
                             (folder / "data").string() + "'",
                         folder / "out");
        ASSERT_TRUE(game.started());
        // The menu's opening takes four seconds of game time, and its sounds play out; a loaded
        // machine may take longer. From then on the game sleeps: it comes to a stretch of two
        // seconds in which it was put on a CPU at most twice, and stays there.
        Runs before;
        Runs after;
        bool still = false;
        for (int stretch = 0; stretch < 15 && !still; ++stretch) {
            before = runsOf(game.pid());
            std::this_thread::sleep_for(2s);
            after = runsOf(game.pid());
            still = after.threads > 0 && after.times - before.times <= 2;
        }
        ASSERT_GT(after.threads, 0) << game.output();
        EXPECT_TRUE(still) << "a still menu wakes for nothing: " << after.times - before.times
                           << " runs in two seconds";
        EXPECT_LE(after.threads, 3) << "the game, the sound's keeper and the signal's watch: "
                                       "no audio thread while nothing plays";

        // Asleep with nothing timed, only the signal can end the wait: the game ends by it,
        // however long a loaded machine takes to run it out.
        game.signal(SIGTERM);
        EXPECT_EQ(game.exitCode(20.0), 128 + SIGTERM) << game.output();
    }
    fs::remove_all(folder);
}

} // namespace
