// The analytics file when more than one game appends to it, or something else sits in its place.
#include "TempFolder.hpp"

#include "system/Analytics.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using platform::Analytics;

namespace {

constexpr int kGames = 4;
constexpr int kRounds = 60;

// A game that logs one event each time the test says go, and says when it has.
struct Game {
    pid_t pid = -1;
    int go = -1;
};

Game startGame(const fs::path& dir, int done) {
    int go[2];
    if (::pipe(go) != 0) {
        return {};
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(go[1]);
        {
            // A line another game's lock kept out goes with the next one, or as it closes.
            Analytics analytics(dir);
            // The other games' pipes are open here too, so the end is a byte, not the pipe's
            // end.
            for (char c; ::read(go[0], &c, 1) == 1 && c == 'x';) {
                analytics.logEvent("ended_round");
                (void)!::write(done, &c, 1);
            }
        }
        ::_exit(0);
    }
    ::close(go[0]);
    return {pid, go[1]};
}

std::vector<std::string> lines(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> all;
    for (std::string line; std::getline(in, line);) {
        all.push_back(line);
    }
    return all;
}

} // namespace

// Several games end their matches at the same moment, right after one of them was killed in
// the middle of a line: every line is whole, the torn ones are closed once, none is blank.
TEST(Analytics, GamesAppendingAtOnceNeverMixOrLeaveBlankLines) {
    TempFolder dir;
    const fs::path file = dir.path() / "analytics.jsonl";
    int done[2];
    ASSERT_EQ(::pipe(done), 0);
    std::vector<Game> games;
    for (int i = 0; i < kGames; ++i) {
        games.push_back(startGame(dir.path(), done[1]));
        ASSERT_GT(games.back().pid, 0);
    }
    for (int round = 0; round < kRounds; ++round) {
        std::ofstream(file, std::ios::app | std::ios::binary) << "{\"event\":\"ended_ro";
        for (const Game& g : games) {
            ASSERT_EQ(::write(g.go, "x", 1), 1);
        }
        for (int i = 0; i < kGames; ++i) {
            char c;
            ASSERT_EQ(::read(done[0], &c, 1), 1);
        }
    }
    for (const Game& g : games) {
        (void)!::write(g.go, "q", 1);
        int status = 0;
        ::waitpid(g.pid, &status, 0);
        ::close(g.go);
    }
    ::close(done[0]);
    ::close(done[1]);

    const auto all = lines(file);
    EXPECT_EQ(all.size(), std::size_t{kRounds * (kGames + 1)});
    EXPECT_EQ(std::count(all.begin(), all.end(), ""), 0);
    EXPECT_EQ(std::count(all.begin(), all.end(), "{\"event\":\"ended_ro"), kRounds);
    EXPECT_EQ(Analytics::readEvents(file).size(), std::size_t{kRounds * kGames});
}

// Only a regular file is appended to. A FIFO must not freeze the game (nobody reads it), a
// link must not lead the game to append to its target; both stay as they are, with one
// warning, and the events are kept for the run.
TEST(Analytics, WhatIsNoRegularFileIsLeftAloneWithOneWarning) {
    const HangWatch watch;
    struct Case {
        const char* name;
        void (*plant)(const fs::path& file, const fs::path& target);
    };
    const Case cases[] = {
        {"FIFO",
         [](const fs::path& file, const fs::path&) { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); }},
        {"link",
         [](const fs::path& file, const fs::path& target) { fs::create_symlink(target, file); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder dir;
        TempFolder elsewhere;
        const fs::path target = elsewhere.path() / "notes.txt";
        elsewhere.write("notes.txt", "the player's own notes\n");
        const fs::path file = dir.path() / "analytics.jsonl";
        c.plant(file, target);
        const auto planted = fs::symlink_status(file).type();

        testing::internal::CaptureStderr();
        Analytics analytics(dir.path());
        analytics.logEvent("ended_round");
        analytics.logEvent("ended_round");
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_EQ(analytics.events().size(), 2u);
        EXPECT_EQ(fs::symlink_status(file).type(), planted);
        EXPECT_EQ(elsewhere.read("notes.txt"), "the player's own notes\n");
    }
}

// A long run keeps only the latest events in memory, and counts them all.
TEST(Analytics, KeepsTheLatestEventsAndCountsThemAll) {
    Analytics analytics({});
    const std::size_t logged = Analytics::kKeptEvents + 5;
    for (std::size_t i = 0; i < logged; ++i) {
        analytics.logEvent("event" + std::to_string(i));
    }
    EXPECT_EQ(analytics.logged(), logged);
    ASSERT_EQ(analytics.events().size(), Analytics::kKeptEvents);
    EXPECT_EQ(analytics.events().front(), "event5");
    EXPECT_EQ(analytics.events().back(), "event" + std::to_string(logged - 1));
}
