#pragma once

#include "cards/GameNames.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace zarvo::app {

// Everything the command line can ask for. New flags go here and in CommandLine.cpp.
struct Options {
    std::string scene = kMainMenu;
    bool headless = false;
    bool offscreen = false;
    int windowWidth = 540;
    int windowHeight = 960;
    bool fullscreen = false;
    std::optional<std::int64_t> frames;
    std::optional<double> seconds;
    std::string screenshot;
    std::string dataDir;
    std::string assetDir;
    // The card shuffles' seed: --seed, or else a fresh one from the system's entropy.
    std::uint32_t seed = 0;
    // The computer's level, 1 (Relaxed) to 5 (Expert), kept as the settings' choice.
    std::optional<int> level;
    bool timing = false;
    // The ads of a window or a page: "network" (the shipped SDK) or "local" (the stand-in).
    std::string ads = "network";
    // Simulated matches (0: play normally), which table they are played on ("single" or
    // "multi"), and where their report goes.
    int simulate = 0;
    std::string mode = "single";
    std::string report;
    // With --simulate: a tap-storm beside the bots.
    bool storm = false;
    // With --simulate: careful play on, and the near seat's bot ("person" or "blind").
    bool careful = false;
    std::string bot = "person";
    // Check the table's rules after every frame (simulations always do).
    bool checkInvariants = false;
    // Where the run is recorded, or the recording to play back instead of playing.
    std::string record;
    std::string replay;
    // The relay of online play (ws://HOST:PORT); with --headless and --simulate a bot takes a
    // seat in `room` ("new": a room of its own, whose code it prints).
    std::string online;
    std::string room;
    // With --online: the player's name the other device shows (empty: it shows "Opponent").
    std::string name;
    // Where the game's status goes as JSON when a run in the window ends (GameStatus.hpp).
    std::string status;
};

// The options, or the exit code when the run ends here: 0 after --help, 2 after a bad value
// (reported in one line on stderr).
std::variant<Options, int> parseCommandLine(int argc, char** argv);

} // namespace zarvo::app
