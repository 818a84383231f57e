#include "sim/MatchReport.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>

namespace zarvo::sim {

namespace {

// Game time is a sum of fixed steps; milliseconds keep the report free of rounding noise.
double millis(double seconds) {
    return std::round(seconds * 1000.0) / 1000.0;
}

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

RunSummary summarise(const std::vector<MatchReport>& matches) {
    RunSummary s;
    for (const MatchReport& m : matches) {
        // Both sides are named even when one never wins.
        count(s.outcomes, m.sides[0], 0);
        count(s.outcomes, m.sides[1], 0);
        count(s.outcomes, m.winner, 1);
        s.totalGameSeconds += m.gameSeconds;
        s.longestGameSeconds = std::max(s.longestGameSeconds, m.gameSeconds);
        s.renewals += m.renewals;
        s.reshuffles += m.reshuffles;
        s.mostRenewals = std::max(s.mostRenewals, m.renewals);
        s.mostReshuffles = std::max(s.mostReshuffles, m.reshuffles);
    }
    return s;
}

std::string reportJson(std::uint32_t seed, const std::vector<MatchReport>& matches,
                       std::string_view stoppedBy) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const MatchReport& m : matches) {
        list.push_back({{"match", m.match},
                        {"winner", m.winner},
                        {"gameSeconds", millis(m.gameSeconds)},
                        {"plays", {{m.sides[0], m.playerPlays}, {m.sides[1], m.computerPlays}}},
                        {"draws", {{m.sides[0], m.playerDraws}, {m.sides[1], m.computerDraws}}},
                        {"renewals", m.renewals},
                        {"reshuffles", m.reshuffles}});
    }
    const RunSummary s = summarise(matches);
    nlohmann::ordered_json outcomes = nlohmann::ordered_json::object();
    for (const auto& [name, n] : s.outcomes) {
        outcomes[name] = n;
    }
    const auto n = static_cast<double>(matches.size());
    nlohmann::ordered_json summary = {
        {"matches", matches.size()},
        {"outcomes", outcomes},
        {"totalGameSeconds", millis(s.totalGameSeconds)},
        {"meanGameSeconds", matches.empty() ? 0.0 : millis(s.totalGameSeconds / n)},
        {"longestGameSeconds", millis(s.longestGameSeconds)},
        {"renewals", s.renewals},
        {"reshuffles", s.reshuffles},
        {"mostRenewals", s.mostRenewals},
        {"mostReshuffles", s.mostReshuffles}};
    nlohmann::ordered_json report = {{"seed", seed}};
    if (!stoppedBy.empty()) {
        report["stoppedBy"] = stoppedBy;
    }
    report["matches"] = list;
    report["summary"] = summary;
    return report.dump(2) + "\n";
}

bool writeReport(const std::filesystem::path& file, std::uint32_t seed,
                 const std::vector<MatchReport>& matches, std::string_view stoppedBy) {
    std::ofstream out(file);
    out << reportJson(seed, matches, stoppedBy);
    return static_cast<bool>(out.flush());
}

} // namespace zarvo::sim
