// The game executable's way of failing: one line that says what is wrong, exit code 2.
#include "GameRun.hpp"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

namespace {

namespace fs = std::filesystem;

// Starts the game executable with command lines and environments that go wrong or right, and
// checks its exit code and what it prints. Each test gets a scratch folder with asset and data
// folders for its runs, made before it and removed after it. The refusals sit in tables whose rows
// all pass through one helper, which wants exit code 2 and a single line matching the row's
// pattern. The remaining tests cover a bot that cannot connect (exit code 1) and the help text and
// runs that end by themselves (exit code 0).
class AppExit : public testing::Test {
protected:
    // The process id keeps test processes that run side by side out of each other's folders. Tests
    // within one process reuse the same name, so each relies on TearDown having cleared it:
    // create_symlink throws when the link is already there.
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("zarvo-app-" + std::to_string(::getpid()));
        fs::create_directories(folder_ / "empty");
        // With the font in place the game gets past it and fails on the first picture or sound
        // instead; the folder `empty` fails on the font itself.
        fs::create_directories(folder_ / "fontOnly/fonts");
        fs::create_symlink(fs::path(ZARVO_ASSET_DIR) / "fonts/DejaVuSans-Bold.ttf",
                           folder_ / "fontOnly/fonts/DejaVuSans-Bold.ttf");
        // Handed to runs as --data-dir, so that they leave the settings of whoever runs the tests
        // alone.
        fs::create_directories(folder_ / "data");
    }
    // The error_code overload keeps a failed removal from throwing out of the teardown. remove_all
    // deletes the font's link and not the file it points to.
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    fs::path folder_;
};

// One run that must be refused. A row's `args` hold all the options, as the helper adds none of
// its own.
struct FailureCase {
    const char* name;
    // Empty, or an `env` command that unsets or sets variables for this run alone.
    const char* env;
    std::string args;
    std::string message; // the game's one line, as a regular expression
};

// regex_match wants the pattern to cover the whole line, so a pattern with a free tail ends in
// `.*`, and a literal dot is escaped, as in `Bold\\.ttf`. The ASSERT guards lines[0] and, on
// failure, leaves only this helper: the caller's loop goes on to its next case.
void expectOneLineAndExit2(const FailureCase& c) {
    SCOPED_TRACE(c.name);
    const GameRun run = runGame(c.env, c.args);
    EXPECT_EQ(run.exitCode, 2) << run.output;
    const auto lines = gameLines(run.output);
    ASSERT_EQ(lines.size(), 1u) << run.output;
    EXPECT_TRUE(std::regex_match(lines[0], std::regex(c.message))) << run.output;
}

// The asset cases point at folders that exist, since a folder that is not there is refused
// earlier, as a bad --asset-dir. An unknown scene must give the same line with a window and
// headless.
TEST_F(AppExit, FailuresSayWhatIsWrongInOneLineAndExitWith2) {
    // Ends in a space, so that a case can append its own options. --frames 1 ends the run soon if
    // the expected failure does not come.
    const std::string offscreen =
        "--offscreen --frames 1 --data-dir '" + (folder_ / "data").string() + "' ";
    // The no-display case leaves out --offscreen and also unsets SDL_VIDEODRIVER, which could
    // otherwise pick a driver that needs no display and let the run succeed.
    const FailureCase cases[] = {
        {"no font", "", offscreen + "--asset-dir '" + (folder_ / "empty").string() + "'",
         "zarvo: cannot load asset fonts/DejaVuSans-Bold\\.ttf: missing or unreadable"},
        {"no pictures", "", offscreen + "--asset-dir '" + (folder_ / "fontOnly").string() + "'",
         "zarvo: cannot load asset (images|sounds)/[a-z0-9_/]+\\.(png|wav): missing or unreadable"},
        // The display libraries SDL loads and unloads while it probes leak; they are not ours.
        {"no display",
         "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ASAN_OPTIONS=detect_leaks=0",
         "--frames 1 --data-dir '" + (folder_ / "data").string() + "'",
         "zarvo: no display found.*; run with --offscreen.*"},
        {"unknown scene", "", offscreen + "--scene Lobby",
         "zarvo: --scene: there is no scene named 'Lobby'.*"},
        {"unknown scene, headless", "",
         "--headless --data-dir '" + (folder_ / "data").string() + "' --scene Lobby",
         "zarvo: --scene: there is no scene named 'Lobby'.*"},
    };
    for (const FailureCase& c : cases) {
        expectOneLineAndExit2(c);
    }
}

// Every file the game writes is opened as those it reads: a FIFO (nobody reading it would hold
// the run up for good), a device or a folder at its name is refused before the run starts.
TEST_F(AppExit, FilesToWriteMustBeRegularOnesOrNoneYet) {
    const fs::path fifo = folder_ / "fifo";
    // Without the FIFO its path would be a name where no file exists yet, which the game may well
    // create, so the cases below would test something else.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string data = "--data-dir '" + (folder_ / "data").string() + "' ";
    // Two bases, because the options exclude each other: --report needs --simulate, while
    // --screenshot cannot go with --headless.
    const std::string simulated = "--headless --simulate 1 " + data;
    const std::string windowed = "--offscreen --frames 3 " + data;
    // Closes each pattern with no `.*` after it, so the game may add nothing behind this reason.
    const std::string refused = ": it is not a regular file";
    // /dev/full can be opened, and only writing to it fails. Expecting the "not a regular file"
    // reason there shows that the kind of file is checked, and not just the outcome of a write.
    const FailureCase cases[] = {
        {"report to a FIFO", "", simulated + "--report " + fifo.string(),
         "zarvo: cannot write the report to " + fifo.string() + refused},
        {"report to a device", "", simulated + "--report /dev/full",
         "zarvo: cannot write the report to /dev/full" + refused},
        {"recording to a FIFO", "", simulated + "--record " + fifo.string(),
         "zarvo: cannot write the recording to " + fifo.string() + refused},
        {"status to a FIFO", "", windowed + "--status " + fifo.string(),
         "zarvo: cannot write the status to " + fifo.string() + refused},
        {"status to a folder", "", windowed + "--status " + (folder_ / "data").string(),
         "zarvo: cannot write the status to " + (folder_ / "data").string() + refused},
        {"screenshot to a FIFO", "", windowed + "--screenshot " + fifo.string(),
         "zarvo: cannot write the screenshot to " + fifo.string() + refused},
    };
    for (const FailureCase& c : cases) {
        expectOneLineAndExit2(c);
    }
    // The recording is whole before the status is tried.
    const fs::path recording = folder_ / "run.replay";
    // One run with a good --record and a refused --status: it still exits with 2, but must leave a
    // finished recording behind.
    const GameRun run =
        runGame("", windowed + "--record " + recording.string() + " --status " + fifo.string());
    EXPECT_EQ(run.exitCode, 2) << run.output;
    // Keeps the last line of the recording. If the file is absent or empty, `last` stays empty and
    // the check below fails too, since rfind at position 0 finds no "end " in it.
    std::ifstream in(recording);
    std::string line, last;
    while (std::getline(in, line)) {
        last = line;
    }
    EXPECT_EQ(last.rfind("end ", 0), 0u) << last;
}

// Without a display the display libraries SDL probes must not add lines of their own to the
// game's one: libwayland complains of a missing or relative XDG_RUNTIME_DIR, for one.
TEST_F(AppExit, NoDisplayIsOneLineWhateverTheEnvironment) {
    // WAYLAND_SOCKET goes as well, because libwayland takes a connection from it even without
    // WAYLAND_DISPLAY. The trailing space lets the loop append the rest of the `env` arguments.
    const std::string noDisplay =
        "env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u SDL_VIDEODRIVER ";
    // `env` reads its options only up to the first NAME=VALUE, so `-u XDG_RUNTIME_DIR` has to
    // stand before ASAN_OPTIONS. Leak detection is off for the same reason as in the no-display
    // case above.
    for (const char* runtimeDir : {"-u XDG_RUNTIME_DIR ASAN_OPTIONS=detect_leaks=0",
                                   "ASAN_OPTIONS=detect_leaks=0 XDG_RUNTIME_DIR=relative"}) {
        SCOPED_TRACE(runtimeDir);
        const GameRun run =
            runGame(noDisplay + std::string(runtimeDir),
                    "--frames 1 --data-dir '" + (folder_ / "data").string() + "'", Output::errors);
        EXPECT_EQ(run.exitCode, 2) << run.output;
        // Matches the raw output and not the lines from gameLines, so that a line added by a
        // library counts as well. `[^\n]*` cannot run past a line's end, and the one `\n` closes
        // the pattern: a second line makes it fail.
        EXPECT_TRUE(std::regex_match(
            run.output, std::regex("zarvo: no display found[^\n]*--offscreen[^\n]*\n")))
            << run.output;
    }
}

// Every option that takes a value, given none, a wrong one, or with options it cannot go with.
TEST_F(AppExit, BadCommandLinesSayWhatIsWrongInOneLineAndExitWith2) {
    // A plain file where a folder is wanted, both as the folder itself and, with "/sub", as the
    // parent of one.
    const std::string file = (folder_ / "a-file").string();
    std::ofstream(file) << "not a folder";
    // Only named, never created, so that the check after the loop can tell whether the game made
    // it.
    const std::string nowhere = (folder_ / "nowhere").string();
    // Most rows give neither --offscreen nor --data-dir: the refusal has to come before the game
    // needs a display. Some values sit just past a limit: 4294967296 is 2^32, one more than 32
    // bits hold, and `Abcdefghijklm` has 13 characters where 12 may be shown. 1099511627777 is
    // 2^40 + 1, which would pass as a valid 1 if it were cut to 32 bits. A pattern such as
    // `(scene|simulate)` lets the game name either option of a clashing pair first.
    const FailureCase cases[] = {
        {"scene without a name", "", "--scene", "zarvo: --scene: .*missing.*"},
        {"window without a size", "", "--window", "zarvo: --window: .*missing.*"},
        {"window not WxH", "", "--window 540by960",
         "zarvo: --window wants WIDTHxHEIGHT.*'540by960'"},
        {"window too small", "", "--window 10x10", "zarvo: --window wants WIDTHxHEIGHT.*'10x10'"},
        {"window too large", "", "--window 9000x9000", "zarvo: --window wants .*'9000x9000'"},
        {"window negative", "", "--window -540x960", "zarvo: --window wants .*'-540x960'"},
        {"window with junk", "", "--window 540x960px", "zarvo: --window wants .*'540x960px'"},
        {"window without a height", "", "--window 540x", "zarvo: --window wants .*'540x'"},
        {"frames without a count", "", "--frames", "zarvo: --frames: .*missing.*"},
        {"frames not a number", "", "--frames many", "zarvo: --frames: .*many.*"},
        {"no frames", "", "--frames 0", "zarvo: --frames: .*0 not in range.*"},
        {"frames negative", "", "--frames -5", "zarvo: --frames: .*-5.*"},
        {"frames with junk", "", "--frames 10x", "zarvo: --frames: .*10x.*"},
        {"frames not whole", "", "--frames 1.5", "zarvo: --frames: .*1\\.5.*"},
        {"frames too many", "", "--frames 1099511627777", "zarvo: --frames: .*1099511627777.*"},
        {"seconds without a number", "", "--seconds", "zarvo: --seconds: .*missing.*"},
        {"seconds not a number", "", "--seconds soon", "zarvo: --seconds: .*'soon'.*"},
        {"no seconds", "", "--seconds 0", "zarvo: --seconds: .*'0'.*"},
        {"seconds negative", "", "--seconds -1", "zarvo: --seconds: .*'-1'.*"},
        {"seconds with junk", "", "--seconds 2s", "zarvo: --seconds: .*'2s'.*"},
        // Not numbers either, though they parse as doubles; headless turns seconds into frames.
        {"seconds not a number, nan", "", "--headless --seconds nan",
         "zarvo: --seconds: .*'nan'.*"},
        {"seconds infinite", "", "--headless --seconds inf", "zarvo: --seconds: .*'inf'.*"},
        {"seconds beyond any frame count", "", "--headless --seconds 1e300",
         "zarvo: --seconds: .*'1e300'.*"},
        {"seed without a number", "", "--seed", "zarvo: --seed: .*missing.*"},
        {"seed not a number", "", "--seed lucky", "zarvo: .*--seed.*lucky.*"},
        {"seed negative", "", "--seed -1", "zarvo: .*--seed.*-1.*"},
        {"seed beyond 32 bits", "", "--seed 4294967296", "zarvo: .*--seed.*4294967296.*"},
        {"seed with junk", "", "--seed 12ab", "zarvo: .*--seed.*12ab.*"},
        {"simulate without a count", "", "--simulate", "zarvo: --simulate: .*missing.*"},
        {"no matches", "", "--simulate 0", "zarvo: --simulate: .*0 not in range.*"},
        {"matches negative", "", "--simulate -3", "zarvo: --simulate: .*-3.*"},
        {"matches not a number", "", "--simulate lots", "zarvo: --simulate: .*lots.*"},
        {"matches with junk", "", "--simulate 3x", "zarvo: --simulate: .*3x.*"},
        {"too many matches", "", "--simulate 1000001", "zarvo: --simulate: .*1000001.*"},
        {"mode without simulate", "", "--mode multi", "zarvo: --mode requires --simulate.*"},
        {"unknown mode", "", "--simulate 1 --mode triple", "zarvo: --mode: triple not in.*"},
        {"mode without a name", "", "--simulate 1 --mode", "zarvo: --mode: .*missing.*"},
        {"report without simulate", "", "--report r.json", "zarvo: --report requires --simulate.*"},
        {"report without a file", "", "--simulate 1 --report", "zarvo: --report: .*missing.*"},
        {"storm without simulate", "", "--storm", "zarvo: --storm requires --simulate.*"},
        {"asset dir without a folder", "", "--asset-dir", "zarvo: --asset-dir: .*missing.*"},
        {"asset dir that is not there", "", "--asset-dir '" + nowhere + "'",
         "zarvo: --asset-dir: .*" + nowhere + ".*"},
        {"asset dir that is a file", "", "--asset-dir '" + file + "'",
         "zarvo: --asset-dir: .*" + file + ".*"},
        {"data dir without a folder", "", "--data-dir", "zarvo: --data-dir: .*missing.*"},
        {"data dir that is a file", "", "--headless --data-dir '" + file + "'",
         "zarvo: --data-dir: cannot use '" + file + "' as the data folder.*"},
        {"data dir inside a file", "", "--offscreen --frames 1 --data-dir '" + file + "/sub'",
         "zarvo: --data-dir: cannot use '" + file + "/sub' as the data folder.*"},
        {"screenshot without a file", "", "--screenshot", "zarvo: --screenshot: .*missing.*"},
        {"unknown flag", "", "--turbo", "zarvo: .*--turbo.*"},
        {"unknown short flag", "", "-t", "zarvo: .*-t.*"},
        {"stray argument", "", "SinglePlayer", "zarvo: .*SinglePlayer.*"},
        {"a value for a switch", "", "--headless=fast", "zarvo: .*--headless.*fast.*"},
        {"an option twice", "", "--frames 1 --frames 2", "zarvo: --frames: .*"},
        {"headless and offscreen", "", "--headless --offscreen",
         "zarvo: --headless excludes --offscreen.*"},
        {"headless and a window", "", "--headless --window 540x960",
         "zarvo: --headless excludes --window.*"},
        {"headless and full screen", "", "--headless --fullscreen",
         "zarvo: --headless excludes --fullscreen.*"},
        {"headless and a screenshot", "", "--headless --screenshot shot.png",
         "zarvo: --headless excludes --screenshot.*"},
        {"a scene for simulated matches", "", "--simulate 1 --scene MultiPlayer",
         "zarvo: --(scene|simulate) excludes --(scene|simulate).*"},
        {"online without an address", "", "--online", "zarvo: --online: .*missing.*"},
        {"a room without online", "", "--room ABCDEFGH", "zarvo: --room requires --online.*"},
        {"an online bot without a room", "", "--headless --online ws://127.0.0.1:9 --simulate 1",
         "zarvo: --online with --headless wants a bot: .*--room.*"},
        {"an online bot without simulate", "", "--headless --online ws://127.0.0.1:9 --room new",
         "zarvo: --online with --headless wants a bot: --simulate.*"},
        {"a name too long to show", "", "--online ws://127.0.0.1:9 --name Abcdefghijklm",
         "zarvo: --name wants 1 to 12 printable characters, no space first or last"},
        {"a name without online", "", "--name Ann", "zarvo: --name requires --online.*"},
        {"online and a recording", "", "--online ws://127.0.0.1:9 --record r.txt",
         "zarvo: --(online|record) excludes --(online|record).*"},
    };
    for (const FailureCase& c : cases) {
        expectOneLineAndExit2(c);
    }
    EXPECT_FALSE(fs::exists(nowhere)); // a wrong asset folder is not made
}

// A bot that cannot reach its relay says so in one line and exits with 1.
TEST_F(AppExit, AnOnlineBotWithoutItsRelaySaysSoAndExitsWith1) {
    // The second address has a scheme that is not WebSocket's; it must end the same way as a relay
    // that does not answer.
    for (const char* address : {"ws://127.0.0.1:1", "http://127.0.0.1:1"}) {
        SCOPED_TRACE(address);
        // --room and --simulate are both needed here: without either one, a headless --online run
        // is refused as a bad command line, with exit code 2.
        const GameRun run =
            runGame("", std::string("--headless --online ") + address + " --room new --simulate 1");
        EXPECT_EQ(run.exitCode, 1) << run.output;
        const auto lines = gameLines(run.output);
        ASSERT_EQ(lines.size(), 1u) << run.output;
        // Only the start of the line is compared, up to the address, which leaves the reason after
        // it free.
        EXPECT_EQ(lines[0].rfind(std::string("zarvo: Cannot reach ") + address, 0), 0u)
            << run.output;
    }
}

// The list is kept by hand, so a new flag is checked only once it is added here. EXPECT lets one
// run report each flag the help lacks.
TEST_F(AppExit, HelpListsEveryFlag) {
    const GameRun run = runGame("", "--help");
    EXPECT_EQ(run.exitCode, 0);
    for (const char* flag : {"--scene",
                             "--headless",
                             "--offscreen",
                             "--window",
                             "--fullscreen",
                             "--frames",
                             "--seconds",
                             "--screenshot",
                             "--data-dir",
                             "--asset-dir",
                             "--seed",
                             "--timing",
                             "--simulate",
                             "--mode",
                             "--report",
                             "--storm",
                             "--careful",
                             "--bot",
                             "--check-invariants",
                             "--record",
                             "--replay",
                             "--version",
                             "--online",
                             "--room",
                             "--name"}) {
        EXPECT_NE(run.output.find(flag), std::string::npos) << flag;
    }
}

// A run that must succeed without printing a line of the game's.
struct RunCase {
    const char* name;
    std::string args;
    int width, height; // of the screenshot; 0: none is taken
};

// Each picture is loaded back and measured, so a run passes only if the window size it asked for
// reached the file.
TEST_F(AppExit, RunsThatStopByThemselvesExitWith0) {
    // Starts with a space, as it is appended behind each case's own options.
    const std::string data = " --data-dir '" + (folder_ / "data").string() + "'";
    const std::string shot = (folder_ / "shot.png").string();
    const RunCase cases[] = {
        {"offscreen, default window", "--offscreen --frames 3 --screenshot '" + shot + "'" + data,
         540, 960},
        {"offscreen, own window size",
         "--offscreen --seconds 0.2 --window 360x720 --screenshot '" + shot + "'" + data, 360, 720},
        // Full screen on SDL's dummy display (1024 x 768), drawn at its own size.
        {"offscreen, full screen",
         "--offscreen --frames 3 --fullscreen --screenshot '" + shot + "'" + data, 1024, 768},
        {"headless", "--headless --scene SinglePlayer --seconds 2" + data, 0, 0},
    };
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one path. Without this, a run that wrote no picture would be measured by
        // the one before it. Removing a file that is not there is no error, so the first case
        // passes here too.
        fs::remove(shot);
        const GameRun run = runGame("", c.args);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_TRUE(gameLines(run.output).empty()) << run.output;
        if (c.width == 0) {
            continue;
        }
        // The surface is the test's to free. The ASSERT stops the whole test, later cases
        // included, because it stands in the test's own body; the size checks are EXPECTs, so that
        // the surface is freed even when they fail.
        SDL_Surface* picture = IMG_Load(shot.c_str());
        ASSERT_NE(picture, nullptr) << IMG_GetError();
        EXPECT_EQ(picture->w, c.width);
        EXPECT_EQ(picture->h, c.height);
        SDL_FreeSurface(picture);
    }
}

} // namespace
