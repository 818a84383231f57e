#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zarvo::sim {

// What one simulated match came to.
struct MatchReport {
    // Its place in the run, from 0.
    int match = 0;
    // The two sides' names: "player" and "computer", or "player1" and "player2".
    std::array<std::string, 2> sides{"player", "computer"};
    // One of the sides; "none" for a match called off at the time limit, "left" for one left
    // with Back before its end.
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

// What a whole run came to.
struct RunSummary {
    // Matches won by each side, and "none" and "left", in the order first seen.
    std::vector<std::pair<std::string, int>> outcomes;
    double totalGameSeconds = 0.0;
    double longestGameSeconds = 0.0;
    long renewals = 0;
    long reshuffles = 0;
    int mostRenewals = 0;
    int mostReshuffles = 0;
};
RunSummary summarise(const std::vector<MatchReport>& matches);

// The report as JSON: {"seed": S, "matches": [...], "summary": {...}}; a run that a signal
// stopped says so, {"seed": S, "stoppedBy": "SIGTERM", ...}, and lists the matches it finished.
std::string reportJson(std::uint32_t seed, const std::vector<MatchReport>& matches,
                       std::string_view stoppedBy = {});
// Writes the report; false when the file cannot be written.
bool writeReport(const std::filesystem::path& file, std::uint32_t seed,
                 const std::vector<MatchReport>& matches, std::string_view stoppedBy = {});

} // namespace zarvo::sim
