#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace zarvo::sim {

// What one simulated match came to.
struct MatchReport {
    std::uint32_t seed = 0;
    // The two sides' names: "player" and "computer", or "player1" and "player2".
    std::array<std::string, 2> sides{"player", "computer"};
    // One of the sides; "none" for a match called off at the time limit.
    std::string winner;
    double gameSeconds = 0.0;
    // The near seat's (the human's, player one's) and the far seat's.
    int playerPlays = 0;
    int computerPlays = 0;
    int playerDraws = 0;
    int computerDraws = 0;
    int renewals = 0;
    int reshuffles = 0;
};

// The report as JSON: {"matches": [...], "summary": {...}}.
std::string reportJson(const std::vector<MatchReport>& matches);
// Writes the report; false when the file cannot be written.
bool writeReport(const std::filesystem::path& file, const std::vector<MatchReport>& matches);

} // namespace zarvo::sim
