// The game executable's way of failing: one line that says what is wrong, exit code 2.
#include "GameRun.hpp"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <regex>
#include <string>

namespace {

namespace fs = std::filesystem;

// Gives each test its own scratch tree of asset and data folders, built before it and removed
// after it, so no run of the game leaves files that the next test could see.
class AppExit : public testing::Test {
protected:
    // The process id keeps test processes running side by side apart. Within one process the name
    // is the same for each test, so the old tree must be gone first: create_symlink throws when
    // the link already exists.
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("zarvo-app-" + std::to_string(::getpid()));
        fs::create_directories(folder_ / "empty");
        // With the font in place but nothing else, loading gets past the font and fails at a
        // picture or sound instead.
        fs::create_directories(folder_ / "fontOnly/fonts");
        fs::create_symlink(fs::path(ZARVO_ASSET_DIR) / "fonts/DejaVuSans-Bold.ttf",
                           folder_ / "fontOnly/fonts/DejaVuSans-Bold.ttf");
        fs::create_directories(folder_ / "data");
    }
    void TearDown() override {
        // The overload taking an error code does not throw, so a failed clean-up does not fail the
        // test.
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    fs::path folder_;
};

struct FailureCase {
    const char* name;
    const char* env;
    std::string args;
    const char* message; // the game's one line, as a regular expression
};

TEST_F(AppExit, FailuresSayWhatIsWrongInOneLineAndExitWith2) {
    // The paths are single-quoted because runGame hands the line to a shell, and the trailing
    // space lets each case append its own flags.
    const std::string offscreen =
        "--offscreen --frames 1 --data-dir '" + (folder_ / "data").string() + "' ";
    const FailureCase cases[] = {
        {"no font", "", offscreen + "--asset-dir '" + (folder_ / "empty").string() + "'",
         "zarvo: cannot load asset fonts/DejaVuSans-Bold\\.ttf: missing or unreadable"},
        {"no pictures", "", offscreen + "--asset-dir '" + (folder_ / "fontOnly").string() + "'",
         "zarvo: cannot load asset (images|sounds)/[a-z0-9_/]+\\.(png|wav): missing or unreadable"},
        // The display libraries SDL loads and unloads while it probes leak; they are not ours.
        {"no display",
         "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ASAN_OPTIONS=detect_leaks=0",
         "--frames 1 --data-dir /nonexistent/x",
         "zarvo: no display found.*; run with --offscreen.*"},
        {"bad window size", "", "--window 540by960", "zarvo: --window wants WIDTHxHEIGHT.*"},
        {"no frames", "", "--frames 0", "zarvo: .*--frames.*"},
        {"unknown scene", "", offscreen + "--scene Lobby",
         "zarvo: --scene: there is no scene named 'Lobby'.*"},
        {"unknown flag", "", "--turbo", "zarvo: .*--turbo.*"},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        const GameRun run = runGame(c.env, c.args);
        // runGame gives -1 when the command could not be started or did not exit normally, so
        // neither passes for a reported failure.
        EXPECT_EQ(run.exitCode, 2);
        const auto lines = gameLines(run.output);
        // This must be an ASSERT, since lines[0] does not exist when the game wrote nothing; it
        // also ends the loop, leaving later cases unrun.
        ASSERT_EQ(lines.size(), 1u) << run.output;
        // regex_match has to cover the whole line, which is why patterns that give only the start
        // of a message end in ".*".
        EXPECT_TRUE(std::regex_match(lines[0], std::regex(c.message))) << run.output;
    }
}

TEST_F(AppExit, HelpListsEveryFlag) {
    const GameRun run = runGame("", "--help");
    EXPECT_EQ(run.exitCode, 0);
    for (const char* flag :
         {"--scene", "--headless", "--offscreen", "--window", "--fullscreen", "--frames",
          "--seconds", "--screenshot", "--data-dir", "--asset-dir", "--seed"}) {
        EXPECT_NE(run.output.find(flag), std::string::npos) << flag;
    }
}

struct RunCase {
    const char* name;
    std::string args;
    int width, height; // of the screenshot; 0: none is taken
};

TEST_F(AppExit, RunsThatStopByThemselvesExitWith0) {
    // Here the space leads, because this piece goes after each case's own flags.
    const std::string data = " --data-dir '" + (folder_ / "data").string() + "'";
    const std::string shot = (folder_ / "shot.png").string();
    const RunCase cases[] = {
        {"offscreen, default window", "--offscreen --frames 3 --screenshot '" + shot + "'" + data,
         540, 960},
        {"offscreen, own window size",
         "--offscreen --seconds 0.2 --window 360x720 --screenshot '" + shot + "'" + data, 360, 720},
        // Full screen on SDL's dummy display (1024 x 768): the portrait picture letterboxed.
        {"offscreen, full screen",
         "--offscreen --frames 3 --fullscreen --screenshot '" + shot + "'" + data, 1024, 768},
        {"headless", "--headless --scene SinglePlayer --seconds 2" + data, 0, 0},
    };
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one path, so a picture left by the case before would hide a missing
        // screenshot. Removing a file that is not there is no error.
        fs::remove(shot);
        const GameRun run = runGame("", c.args);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_TRUE(gameLines(run.output).empty()) << run.output;
        if (c.width == 0) {
            continue;
        }
        SDL_Surface* picture = IMG_Load(shot.c_str());
        ASSERT_NE(picture, nullptr) << IMG_GetError();
        EXPECT_EQ(picture->w, c.width);
        EXPECT_EQ(picture->h, c.height);
        // IMG_Load hands the surface to the caller, who must free it.
        SDL_FreeSurface(picture);
    }
}

} // namespace
