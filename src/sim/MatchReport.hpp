#pragma once

#include "table/TableView.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zarvo::sim {

// What one simulated match came to.
struct MatchReport {
    // Its place in the run, from 0.
    int match = 0;
    // The seats' names in the report, the near seat's first: "player" and "computer", or
    // "player1" and "player2".
    std::array<std::string, 2> sides{"player", "computer"};
    // The seat that won; none for a match called off at the time limit or left before its end.
    std::optional<Seat> winner;
    // Left with Back before its end.
    bool left = false;
    double gameSeconds = 0.0;
    // Cards played and drawn, by seat (indexOf(seat)).
    std::array<int, 2> plays{};
    std::array<int, 2> draws{};
    int renewals = 0;
    int reshuffles = 0;

    // The report's word for the end: the winning seat's name, "left", or "none".
    std::string outcome() const;
};

// What a whole run came to, added up match by match: its size does not grow with the run.
struct RunSummary {
    int matches = 0;
    // Matches won by each side, and "none" and "left", in the order first seen.
    std::vector<std::pair<std::string, int>> outcomes;
    double totalGameSeconds = 0.0;
    double longestGameSeconds = 0.0;
    long renewals = 0;
    long reshuffles = 0;
    int mostRenewals = 0;
    int mostReshuffles = 0;

    void add(const MatchReport& match);
};

// Writes the report as JSON, {"seed": S, "matches": [...], "summary": {...}}, one match a line
// as each one ends, so that a run of any length keeps none of them in memory. A run that a
// signal stopped says so after the matches it finished: "stoppedBy": "SIGTERM".
class ReportWriter {
public:
    ReportWriter(std::ostream& out, std::uint32_t seed);
    void add(const MatchReport& match);
    // The summary and the closing brackets; false when anything could not be written.
    bool finish(std::string_view stoppedBy = {});

private:
    std::ostream& out_;
    RunSummary summary_;
};

} // namespace zarvo::sim
