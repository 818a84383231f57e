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
        // The menu's opening is over within four seconds, and its sounds have played out.
        std::this_thread::sleep_for(4500ms);
        const Runs before = runsOf(game.pid());
        std::this_thread::sleep_for(2s);
        const Runs after = runsOf(game.pid());
        ASSERT_GT(after.threads, 0) << game.output();
        EXPECT_LE(after.times - before.times, 2) << "a still menu wakes for nothing";
        EXPECT_LE(after.threads, 3) << "the game, the sound's keeper and the signal's watch: "
                                       "no audio thread while nothing plays";

        const auto signalled = std::chrono::steady_clock::now();
        game.signal(SIGTERM);
        EXPECT_EQ(game.exitCode(2.0), 128 + SIGTERM) << game.output();
        EXPECT_LT(std::chrono::steady_clock::now() - signalled, 1s);
    }
    fs::remove_all(folder);
}

} // namespace
