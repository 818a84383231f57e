// --record and --replay from the command line: every way of running the game records a run
// that plays back the same; a file the game does not take ends with exit code 2, a game that
// goes another way with exit code 3, each with one line.
#include "GameRun.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class ReplayCommand : public testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("zarvo-replay-cmd-" + std::to_string(::getpid()));
        fs::create_directories(folder_ / "data");
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    std::string path(const char* name) const { return "'" + (folder_ / name).string() + "'"; }
    std::string data() const { return " --data-dir " + path("data"); }
    fs::path folder_;
};

struct RecordCase {
    const char* name;
    std::string args;
};

TEST_F(ReplayCommand, EveryKindOfRunPlaysBackTheSame) {
    const RecordCase cases[] = {
        // Real frame times, which vary from frame to frame.
        {"window", "--offscreen --scene SinglePlayer --seconds 1.5" + data()},
        {"headless", "--headless --seconds 4"},
        {"simulated match", "--headless --simulate 1 --seed 7"},
        {"simulated two-player match", "--headless --simulate 1 --mode multi --seed 6"},
    };
    for (const RecordCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = path("run.replay");
        const GameRun recorded = runGame("", c.args + " --record " + file);
        ASSERT_EQ(recorded.exitCode, 0) << recorded.output;
        const GameRun replayed = runGame("", "--replay " + file);
        EXPECT_EQ(replayed.exitCode, 0) << replayed.output;
        EXPECT_TRUE(std::regex_search(replayed.output,
                                      std::regex("the same game, [0-9]+ frames, [1-9][0-9]* state "
                                                 "hashes matched")))
            << replayed.output;
    }
}

// The number on the line "seed N" of a recording, or on "seed": N of a report; -1 without one.
long long seedIn(const fs::path& file) {
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    std::smatch m;
    const std::string s = text.str();
    if (!std::regex_search(s, m, std::regex(R"((^|\n)seed ([0-9]+)\n|"seed": ([0-9]+))"))) {
        return -1;
    }
    return std::stoll(m[2].matched ? m[2].str() : m[3].str());
}

// Without --seed every launch deals its own cards, and says which seed it used wherever the run
// is kept, so that the match can be played again; --seed N deals seed N's cards.
TEST_F(ReplayCommand, ALaunchWithoutASeedDealsItsOwnAndKeepsTheSeed) {
    const struct {
        const char* name;
        std::string args;
        const char* file;
    } kinds[] = {
        {"recording", "--headless --scene SinglePlayer --frames 2 --record ", "run.replay"},
        {"report", "--headless --simulate 1 --report ", "report.json"},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.name);
        std::vector<long long> seeds;
        for (int launch = 0; launch < 3; ++launch) {
            ASSERT_EQ(runGame("", kind.args + path(kind.file)).exitCode, 0);
            seeds.push_back(seedIn(folder_ / kind.file));
            ASSERT_GE(seeds.back(), 0);
        }
        // Three launches from 2^32 seeds: a repeat is one chance in about 1.4 billion.
        EXPECT_FALSE(seeds[0] == seeds[1] && seeds[1] == seeds[2]) << seeds[0];
        EXPECT_NE(seeds[0], 5489);
        ASSERT_EQ(runGame("", kind.args + path(kind.file) + " --seed 7").exitCode, 0);
        EXPECT_EQ(seedIn(folder_ / kind.file), 7);
    }
}

struct FailureCase {
    const char* name;
    std::string args;
    int exitCode;
    const char* message; // the game's one line, as a regular expression
};

TEST_F(ReplayCommand, FailuresSayWhatIsWrongInOneLine) {
    ASSERT_EQ(runGame("", "--headless --seconds 3 --record " + path("good.replay")).exitCode, 0);
    std::stringstream text;
    text << std::ifstream(folder_ / "good.replay").rdbuf();
    const std::string good = text.str();
    // The second second's hash, changed: as if the game had gone another way there.
    const std::string changed = std::regex_replace(
        good, std::regex("(\n[0-9]+ hash 2 )[0-9a-f]{16}"), "$1abcdef0123456789");
    ASSERT_NE(changed, good);
    std::ofstream(folder_ / "changed.replay") << changed;
    std::ofstream(folder_ / "newer.replay") << "zarvo-replay 9\n";
    // Cut off in the first hash's line, and in the line after the second hash: as a run that
    // died leaves its recording.
    const std::size_t firstHash = good.find(" hash 1 ");
    const std::size_t afterSecondHash = good.find('\n', good.find(" hash 2 ")) + 1;
    ASSERT_NE(firstHash, std::string::npos);
    std::ofstream(folder_ / "cut.replay") << good.substr(0, firstHash + 5);
    std::ofstream(folder_ / "cut-after-hash.replay") << good.substr(0, afterSecondHash + 3);

    const FailureCase cases[] = {
        {"a missing file", "--replay " + path("absent.replay"), 2,
         "zarvo: cannot read the replay .*absent\\.replay \\(No such file or directory\\)"},
        {"a newer format", "--replay " + path("newer.replay"), 2,
         "zarvo: replay .* has format 9; this game plays format 1 .*"},
        {"cut short before its first hash", "--replay " + path("cut.replay"), 2,
         "zarvo: replay .*cut\\.replay is cut short: it has no 'end' line and no state hash to "
         "play up to .*"},
        // Not the same game: nobody knows how it went on.
        {"cut short after a hash", "--replay " + path("cut-after-hash.replay"), 4,
         "zarvo: replay .*cut-after-hash\\.replay is cut short after second 2 \\(frame 121\\): "
         "the same game up to there, 2 state hashes matched; it has no 'end' line"},
        {"with a seed of its own", "--replay " + path("good.replay") + " --seed 3", 2,
         "zarvo: --replay takes no --seed.*"},
        {"recording while replaying", "--replay " + path("good.replay") + " --record x", 2,
         "zarvo: .*--record.*--replay.*"},
        {"a folder that is not there", "--headless --frames 2 --record " + path("no/such.replay"),
         2, "zarvo: cannot write the recording to .*no/such\\.replay: No such file or directory"},
        {"another way", "--replay " + path("changed.replay"), 3,
         "zarvo: replay .*changed\\.replay: the game went another way by second 2 \\(frame "
         "[0-9]+\\): state [0-9a-f]{16}, recorded abcdef0123456789"},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        const GameRun run = runGame("", c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
        const auto lines = gameLines(run.output);
        ASSERT_EQ(lines.size(), 1u) << run.output;
        EXPECT_TRUE(std::regex_match(lines[0], std::regex(c.message))) << run.output;
    }
}

} // namespace
