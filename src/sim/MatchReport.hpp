#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace zarvo::sim {

// What one simulated match came to.
struct MatchReport {
    std::uint32_t seed = 0;
    // "player" or "computer"; "none" for a match called off at the time limit.
    std::string winner;
    double gameSeconds = 0.0;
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
