// Where the game keeps its settings without --data-dir: the XDG rules, and without a folder it
// can write in, a game all the same, with the settings kept for the run.
#include "GameRun.hpp"

#include "sdl/Paths.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Checks first the rule that picks the base folder, as a plain function of three strings, and then
// the game itself, started without --data-dir. Those runs get a scratch folder and an environment
// that points HOME or XDG_DATA_HOME into it. Either the settings file appears below the base
// folder, or the game plays on with one warning.
TEST(PreferenceFolder, FollowsTheXdgRules) {
    struct Case {
        const char* name;
        // nullptr stands for an unset variable, "" for one set to nothing; both must fall through
        // to the next choice.
        const char* xdg;
        const char* home;
        const char* account;
        const char* base;
    };
    const Case cases[] = {
        {"XDG_DATA_HOME set", "/xdg", "/home/p", "/acct", "/xdg"},
        {"XDG_DATA_HOME empty", "", "/home/p", "/acct", "/home/p/.local/share"},
        {"XDG_DATA_HOME relative", "data", "/home/p", "/acct", "/home/p/.local/share"},
        {"XDG_DATA_HOME unset", nullptr, "/home/p", "/acct", "/home/p/.local/share"},
        {"HOME unset", nullptr, nullptr, "/acct", "/acct/.local/share"},
        {"HOME empty", "", "", "/acct", "/acct/.local/share"},
        {"no home at all", nullptr, nullptr, nullptr, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::sdl::xdgDataHome(c.xdg, c.home, c.account), fs::path(c.base)) << c.name;
    }
}

class PreferenceFolderRun : public testing::Test {
protected:
    // mkdtemp fills in the X's in place, so it needs a writable string.
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "zarvo-pref-XXXXXX").string();
        folder_ = ::mkdtemp(pattern.data());
        std::ofstream(folder_ / "a-file") << "not a folder";
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    // The menu writes its first setting in its first frame.
    GameRun run(const std::string& env) const {
        // Drops the machine's own XDG_DATA_HOME first; `env` comes after it and may set the
        // variable again.
        return runGame("env -u XDG_DATA_HOME SDL_AUDIODRIVER=dummy " + env,
                       std::string("--offscreen --frames 2 --asset-dir '") + ZARVO_ASSET_DIR + "'");
    }
    fs::path folder_;
};

TEST_F(PreferenceFolderRun, AnEmptyXdgDataHomeMeansHomesOwnFolder) {
    const fs::path home = folder_ / "home";
    fs::create_directory(home);
    const GameRun game = run("XDG_DATA_HOME= HOME='" + home.string() + "'");
    EXPECT_EQ(game.exitCode, 0) << game.output;
    EXPECT_TRUE(gameLines(game.output).empty()) << game.output;
    EXPECT_TRUE(fs::is_regular_file(home / ".local/share/Zarvo/zarvo/settings.json"));
}

// Nowhere to write: the game plays, says so once, and writes nothing anywhere.
TEST_F(PreferenceFolderRun, WithoutAWritableFolderTheGamePlaysWithOneWarning) {
    const std::string file = (folder_ / "a-file").string();
    // A plain file in the path stops folders from being made even for root, whom a read-only
    // folder would not stop.
    for (const std::string& env :
         {"HOME='" + file + "'", "XDG_DATA_HOME='" + file + "'", "HOME='" + file + "/inside'"}) {
        SCOPED_TRACE(env);
        const GameRun game = run(env);
        EXPECT_EQ(game.exitCode, 0) << game.output;
        const auto lines = gameLines(game.output);
        ASSERT_EQ(lines.size(), 1u) << game.output;
        EXPECT_EQ(lines[0].rfind("zarvo: no folder to keep the settings in (", 0), 0u) << lines[0];
        EXPECT_NE(lines[0].find(file), std::string::npos) << lines[0];
    }
    // The one entry is `a-file` from SetUp.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

} // namespace
