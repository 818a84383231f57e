/*
 * Adds up finished matches and writes them as JSON piece by piece. The constructor opens the
 * object and its matches array, add() appends one match and folds it into the running summary, and
 * finish() closes the array and writes that summary. The text is complete JSON only after
 * finish(), which must be called once, after the last add().
 */
#include "sim/MatchReport.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace zarvo::sim {

namespace {

// Game time is a sum of fixed steps; milliseconds keep the report free of rounding noise.
double millis(double seconds) {
    // Rounds to three decimals: 12.34567 becomes 12346, then 12.346.
    return std::round(seconds * 1000.0) / 1000.0;
}

// The linear search keeps names in the order first seen; n = 0 lists a new name and leaves a known
// one unchanged.
void count(std::vector<std::pair<std::string, int>>& outcomes, const std::string& name, int n) {
    auto it = std::find_if(outcomes.begin(), outcomes.end(),
                           [&](const auto& o) { return o.first == name; });
    if (it == outcomes.end()) {
        outcomes.emplace_back(name, n);
    } else {
        it->second += n;
    }
}

} // namespace

std::string MatchReport::outcome() const {
    // Tested before the winner, so a match that was left reads "left" even if a winner is set.
    if (left) {
        return "left";
    }
    return winner ? sides[static_cast<std::size_t>(indexOf(*winner))] : "none";
}

void RunSummary::add(const MatchReport& m) {
    ++matches;
    // Both sides are named even when one never wins.
    count(outcomes, m.sides[0], 0);
    count(outcomes, m.sides[1], 0);
    count(outcomes, m.outcome(), 1);
    totalGameSeconds += m.gameSeconds;
    longestGameSeconds = std::max(longestGameSeconds, m.gameSeconds);
    renewals += m.renewals;
    reshuffles += m.reshuffles;
    mostRenewals = std::max(mostRenewals, m.renewals);
    mostReshuffles = std::max(mostReshuffles, m.reshuffles);
}

ReportWriter::ReportWriter(std::ostream& out, std::uint32_t seed) : out_(out) {
    out_ << "{\n  \"seed\": " << seed << ",\n  \"matches\": [";
}

void ReportWriter::add(const MatchReport& m) {
    const nlohmann::ordered_json match = {
        {"match", m.match},
        {"winner", m.outcome()},
        {"gameSeconds", millis(m.gameSeconds)},
        {"plays", {{m.sides[0], m.plays[0]}, {m.sides[1], m.plays[1]}}},
        {"draws", {{m.sides[0], m.draws[0]}, {m.sides[1], m.draws[1]}}},
        {"renewals", m.renewals},
        {"reshuffles", m.reshuffles}};
    // Flushed: a run stopped midway leaves the matches it finished on the disk.
    out_ << (summary_.matches ? ",\n    " : "\n    ") << match.dump() << std::flush;
    // Added after the line is written, since a count of 0 is what lets the first match go without
    // a leading comma.
    summary_.add(m);
}

bool ReportWriter::finish(std::string_view stoppedBy) {
    const RunSummary& s = summary_;
    nlohmann::ordered_json outcomes = nlohmann::ordered_json::object();
    for (const auto& [name, n] : s.outcomes) {
        outcomes[name] = n;
    }
    const auto n = static_cast<double>(s.matches);
    const nlohmann::ordered_json summary = {
        {"matches", s.matches},
        {"outcomes", outcomes},
        {"totalGameSeconds", millis(s.totalGameSeconds)},
        {"meanGameSeconds", s.matches ? millis(s.totalGameSeconds / n) : 0.0},
        {"longestGameSeconds", millis(s.longestGameSeconds)},
        {"renewals", s.renewals},
        {"reshuffles", s.reshuffles},
        {"mostRenewals", s.mostRenewals},
        {"mostReshuffles", s.mostReshuffles}};
    // With no matches the bracket closes at once, giving an empty array.
    out_ << (s.matches ? "\n  ],\n" : "],\n");
    if (!stoppedBy.empty()) {
        out_ << "  \"stoppedBy\": " << nlohmann::json(stoppedBy).dump() << ",\n";
    }
    out_ << "  \"summary\": " << summary.dump() << "\n}\n";
    // A stream error stays set, so this one test also catches a write that failed in an earlier
    // add().
    return static_cast<bool>(out_.flush());
}

} // namespace zarvo::sim
