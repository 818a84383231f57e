#pragma once

#include "sim/Simulation.hpp"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace zarvo::sim {

struct SimulationRun {
    int matches = 1;
    Mode mode = Mode::Single;
    std::uint32_t seed = 5489u;
    // A tap-storm beside the bots.
    bool storm = false;
    // The computer's level (kept in the settings); none: the settings' own choice.
    std::optional<int> level;
    // Careful play on (kept in the settings, as the overlay's switch keeps it).
    bool careful = false;
    NearBot nearBot = NearBot::Person;
    std::filesystem::path assetDir;
    // Empty: none; the settings, statistics and analytics live in memory for the run only.
    std::filesystem::path dataDir;
    // Empty: no report file.
    std::filesystem::path report;
    // Empty: no recording.
    std::filesystem::path record;
};

// "12 matches: player 7, computer 5; longest …, most renewals …; … (…x real time)".
std::string summaryLine(const RunSummary& summary, double wallSeconds);

// "12 of 1000 matches played", for the line of a run that stopped early.
std::string matchesPlayed(std::size_t played, int asked);

// Plays the matches as fast as the machine allows, prints a one-line summary and the speed, and
// writes the report and the recording. Returns the exit code: 0, 1 when the report or the
// recording cannot be written, 3 when the table broke one of its rules (the message names the
// rule, the card and the frame). SIGINT, SIGTERM, SIGHUP or SIGQUIT stop it after the frame
// under way: the summary, the report and the recording then hold the matches played so far,
// and the exit code is 128 and the signal's number.
int runHeadlessSimulation(const SimulationRun& run);

} // namespace zarvo::sim
