/*
 * Turns argv into Options, or into an exit code when the run should end at once. parseCommandLine
 * declares the flags to CLI11, most of them bound straight to fields of one Options object, so a
 * flag that is not given leaves the field's default. CLI11 checks single values and which flags go
 * together; what it is not told to check is tested after the parse, where the first failure prints
 * a line and returns 2. Values whose absence matters are read into locals and copied only when
 * their flag was counted.
 */
#include "app/CommandLine.hpp"

#include "engine/Random.hpp"
#include "protocol/PlayerName.hpp"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <iostream>
#include <regex>

namespace zarvo::app {

namespace {

// "540x960" → 540 by 960; sizes from 64 to 8192 pixels.
bool parseWindowSize(const std::string& text, int& width, int& height) {
    // regex_match wants the whole text to fit, so "540x960px" fails. At most four digits a side
    // keep stoi from overflowing; the range check below then refuses sizes the pattern lets
    // through, such as 10x960 or 9999x960.
    static const std::regex pattern(R"(([0-9]{2,4})x([0-9]{2,4}))");
    std::smatch m;
    if (!std::regex_match(text, m, pattern)) {
        return false;
    }
    width = std::stoi(m[1]);
    height = std::stoi(m[2]);
    return width >= 64 && height >= 64 && width <= 8192 && height <= 8192;
}

// A replay takes its seed, scene, screen and length from the file and always runs headless.
bool replayAlone(const CLI::App& cli) {
    // The flags that need --simulate are covered by its entry here, and --record and --online are
    // kept from --replay by their own excludes.
    for (const char* other :
         {"--scene", "--seed", "--level", "--offscreen", "--window", "--fullscreen", "--frames",
          "--seconds", "--screenshot", "--data-dir", "--simulate", "--timing", "--status"}) {
        // Counts the flag's uses, not its value, so even --seed 0 or --scene MainMenu is refused.
        // CLI11 throws for a name that was not declared, and this call is outside the parse's try
        // block: a flag renamed in parseCommandLine must be renamed in this list too.
        if (cli.count(other) > 0) {
            std::cerr << "zarvo: --replay takes no " << other
                      << ": the recording says how the run starts and goes\n";
            return false;
        }
    }
    return true;
}

// A run of at most about 30 years; --headless turns the seconds into a count of frames.
constexpr double kMostSeconds = 1e9;

// A finite number of seconds above 0 (CLI11's own check lets "nan" through).
std::string checkSeconds(std::string& text) {
    double seconds = 0.0;
    // The range test is written as a negated "inside" because each comparison with NaN is false:
    // "nan" fails it and is refused, while a test for "outside" would let it pass. "inf" fails at
    // the upper bound.
    if (!CLI::detail::lexical_cast(text, seconds) || !(seconds > 0.0 && seconds <= kMostSeconds)) {
        return "wants a number of seconds above 0 and at most 1e9, not '" + text + "'";
    }
    // For CLI11 an empty string means the value passed; other text is the error it reports.
    return {};
}

// The data folder must be one, or one that can be made; the game writes its settings there.
bool prepareDataDir(const std::string& folder) {
    std::error_code ec;
    // The return value says only whether a folder was created, and it is false for one that was
    // there already, so success is judged by ec.
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        std::cerr << "zarvo: --data-dir: cannot use '" << folder << "' as the data folder ("
                  << ec.message() << ")\n";
        return false;
    }
    return true;
}

} // namespace

std::variant<Options, int> parseCommandLine(int argc, char** argv) {
    Options o;
    CLI::App cli{
        "Zarvo " ZARVO_VERSION
        ": a real-time card race. Tap cards onto the centre piles faster than your rival."};
    // With a name set, the help shows it instead of the path the program was started by.
    cli.name("zarvo");
    cli.set_version_flag("--version", "zarvo " ZARVO_VERSION, "Print the version and exit");
    // These three do not go straight into Options: the window text has to be split into two
    // numbers, and frames and seconds must stay unset in Options when their flags are absent.
    std::string window;
    std::int64_t frames = 0;
    double seconds = 0.0;

    auto* scene = cli.add_option("--scene", o.scene,
                                 "Scene to start in: MainMenu, SinglePlayer or MultiPlayer")
                      ->capture_default_str();
    auto* headless =
        cli.add_flag("--headless", o.headless,
                     "Run the game without a window or sound, in fixed 1/60 s steps "
                     "(10 s of game time unless --frames or --seconds says otherwise)");
    // CLI11 makes an exclusion work both ways, so it is declared on one of the two flags only and
    // holds in whichever order they are typed.
    cli.add_flag("--offscreen", o.offscreen,
                 "Render without a display (SDL's dummy video driver and software renderer)")
        ->excludes(headless);
    cli.add_option("--window", window,
                   "Window size in pixels, WIDTHxHEIGHT (default 540x960, portrait)")
        ->excludes(headless);
    cli.add_flag("--fullscreen", o.fullscreen, "Fill the screen, the table laid out for its shape")
        ->excludes(headless);
    // The bounds are std::int64_t because the upper one, 1 << 40, does not fit a 32-bit int.
    auto* framesOpt = cli.add_option("--frames", frames, "Stop by itself after N frames")
                          ->check(CLI::Range(std::int64_t{1}, std::int64_t{1} << 40));
    auto* secondsOpt =
        cli.add_option("--seconds", seconds,
                       "Stop by itself after S seconds (real time; game time with --headless)")
            ->check(CLI::Validator(checkSeconds, "SECONDS"));
    cli.add_option("--screenshot", o.screenshot, "Write the last frame to FILE as PNG")
        ->excludes(headless);
    cli.add_option(
        "--data-dir", o.dataDir,
        "Folder for settings and analytics (default: the user's preference folder; with --headless "
        "a fresh temporary folder)");
    // Unlike --data-dir, which is created when missing, this folder must exist already; otherwise
    // the parse fails and the exit code is 2.
    cli.add_option("--asset-dir", o.assetDir, "Folder with the game's pictures, sounds and font")
        ->check(CLI::ExistingDirectory);
    auto* seedOpt = cli.add_option("--seed", o.seed,
                                   "Seed of the card shuffles, for a replayable match (default: a "
                                   "fresh one each launch, kept in the recording, the status and "
                                   "the report)");
    int level = 0;
    auto* levelOpt =
        cli.add_option("--level", level,
                       "The computer's level from now on, kept like the choice in the settings: "
                       "1 Relaxed, 2 Easy, 3 Normal, 4 Quick, 5 Expert (also with --simulate)")
            ->check(CLI::Range(1, 5));
    auto* simulate =
        cli.add_option("--simulate", o.simulate,
                       "Play N matches with bots in the people's seats, back to back (see the "
                       "README); with --online in a window or a page, a simulated person plays "
                       "this device's seat")
            ->check(CLI::Range(1, 1000000));
    // The simulator picks the table by --mode and starts each match itself.
    scene->excludes(simulate);
    // needs(simulate) makes the flag an error without --simulate, instead of being silently
    // ignored; the simulation flags below do the same.
    cli.add_option("--mode", o.mode,
                   "With --simulate: single (a bot against the computer, the default) or multi (a "
                   "bot in each seat of the two-player table)")
        ->check(CLI::IsMember({"single", "multi"}))
        ->needs(simulate);
    cli.add_option("--report", o.report,
                   "With --simulate: write the matches' report to FILE as JSON")
        ->needs(simulate);
    cli.add_flag("--storm", o.storm,
                 "With --simulate: a tap-storm beside the bots (random taps and bursts of up to "
                 "five fingers anywhere at any moment, double taps, Back now and then)")
        ->needs(simulate);
    cli.add_flag("--careful", o.careful,
                 "With --simulate: careful play on (a card tapped that fits no pile locks its "
                 "seat for 0.4 s), kept like the switch in the settings")
        ->needs(simulate);
    cli.add_option("--bot", o.bot,
                   "With --simulate: the near seat's bot, person (reacts, looks at the cards; the "
                   "default) or blind (taps the row and the stack in turn, 4 a second, unseen)")
        ->check(CLI::IsMember({"person", "blind"}))
        ->needs(simulate);
    cli.add_flag("--check-invariants", o.checkInvariants,
                 "Check the table's rules after every frame and stop with exit code 3 when one "
                 "breaks (always on with --simulate)");
    cli.add_option("--record", o.record,
                   "Record the run into FILE, to be played back with --replay");
    // Excluding by name looks the option up at this moment and throws when it is not declared yet,
    // so --record has to be added before --replay, and both of them before --online.
    cli.add_option("--replay", o.replay,
                   "Play the recording FILE back headless, as fast as possible, and check that the "
                   "game goes the same way")
        ->excludes("--record");
    cli.add_option(
           "--status", o.status,
           "When the run ends, write the game's status to FILE as JSON: scene, clock, state "
           "hash, what is drawn, the tap areas, the last presses")
        ->excludes(headless)
        ->excludes(simulate);
    cli.add_option("--ads", o.ads,
                   "Which ads a window or a page shows: 'network' (the shipped SDK, which has no "
                   "fill: none) or 'local' (the game's own stand-in banners and full-screen ad)")
        ->check(CLI::IsMember({"network", "local"}));
    auto* online =
        cli.add_option(
               "--online", o.online,
               "Play online through the relay at ADDRESS (ws://HOST:PORT, or wss://HOST[:PORT] "
               "over TLS)")
            ->excludes("--replay")
            ->excludes("--record");
    cli.add_option("--room", o.room,
                   "With --online: the room to join at once; with --headless "
                   "--simulate N a bot takes a seat in room CODE, or makes a room with \"new\" and "
                   "prints its code, and plays N matches there")
        ->needs(online);
    cli.add_option("--name", o.name,
                   "With --online: your name as the other device shows it, up to 12 printable "
                   "characters (without it: \"Opponent\")")
        ->needs(online);
    cli.add_flag("--timing", o.timing,
                 "Print when the first frame was shown and how many frames were drawn");

    // CLI11 reports --help and --version by throwing, and both exceptions derive from ParseError.
    // Their handlers must come first, or asking for help would print an error and return 2.
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << cli.help();
        return 0;
    } catch (const CLI::CallForVersion& version) {
        std::cout << version.what() << '\n';
        return 0;
    } catch (const CLI::ParseError& e) {
        std::cerr << "zarvo: " << e.what() << " (see --help)\n";
        return 2;
    }
    if (!window.empty() && !parseWindowSize(window, o.windowWidth, o.windowHeight)) {
        std::cerr
            << "zarvo: --window wants WIDTHxHEIGHT from 64x64 to 8192x8192, e.g. 540x960, not '"
            << window << "'\n";
        return 2;
    }
    if (!o.replay.empty() && !replayAlone(cli)) {
        return 2;
    }
    if (!o.dataDir.empty() && !prepareDataDir(o.dataDir)) {
        return 2;
    }
    // Tests the count and not the value, since 0 is a seed one may ask for. The fresh seed is
    // stored in the options, so the run can report it and be dealt again.
    if (seedOpt->count() == 0) {
        o.seed = platform::freshSeed();
    }
    // An empty name counts as none given and is not checked.
    if (!o.name.empty() && !protocol::validPlayerName(o.name)) {
        std::cerr << "zarvo: --name wants 1 to 12 printable characters, no space first or last\n";
        return 2;
    }
    // --simulate accepts 1 and up, so 0 here means it was not given. For example, --headless
    // --online with --simulate 3 and --room new passes, and without --room it returns 2. Runs that
    // are not headless need neither.
    if (!o.online.empty() && o.headless && (o.simulate == 0 || o.room.empty())) {
        std::cerr << "zarvo: --online with --headless wants a bot: --simulate N and --room CODE "
                     "(or --room new)\n";
        return 2;
    }
    // Left unset without the flag, so that the level kept in the settings is not overwritten by a
    // default.
    if (levelOpt->count() > 0) {
        o.level = level;
    }
    // Unset means no limit was asked for, which a plain number could not tell apart from a real
    // one; the same holds for seconds below.
    if (framesOpt->count() > 0) {
        o.frames = frames;
    }
    if (secondsOpt->count() > 0) {
        o.seconds = seconds;
    }
    return o;
}

} // namespace zarvo::app
