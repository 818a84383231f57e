#include "sim/MatchReport.hpp"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>

namespace zarvo::sim {

namespace {

// Game time is a sum of fixed steps; milliseconds keep the report free of rounding noise.
double millis(double seconds) {
    return std::round(seconds * 1000.0) / 1000.0;
}

} // namespace

std::string reportJson(const std::vector<MatchReport>& matches) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    const std::array<std::string, 2> sides =
        matches.empty() ? MatchReport{}.sides : matches.front().sides;
    int nearWins = 0;
    int farWins = 0;
    double totalSeconds = 0.0;
    double longest = 0.0;
    long renewals = 0;
    long reshuffles = 0;
    for (const MatchReport& m : matches) {
        list.push_back({{"seed", m.seed},
                        {"winner", m.winner},
                        {"gameSeconds", millis(m.gameSeconds)},
                        {"plays", {{m.sides[0], m.playerPlays}, {m.sides[1], m.computerPlays}}},
                        {"draws", {{m.sides[0], m.playerDraws}, {m.sides[1], m.computerDraws}}},
                        {"renewals", m.renewals},
                        {"reshuffles", m.reshuffles}});
        nearWins += m.winner == m.sides[0] ? 1 : 0;
        farWins += m.winner == m.sides[1] ? 1 : 0;
        totalSeconds += m.gameSeconds;
        longest = std::max(longest, m.gameSeconds);
        renewals += m.renewals;
        reshuffles += m.reshuffles;
    }
    const auto n = static_cast<double>(matches.size());
    nlohmann::ordered_json summary = {
        {"matches", matches.size()},
        {"wins", {{sides[0], nearWins}, {sides[1], farWins}}},
        {"totalGameSeconds", millis(totalSeconds)},
        {"meanGameSeconds", matches.empty() ? 0.0 : millis(totalSeconds / n)},
        {"longestGameSeconds", millis(longest)},
        {"renewals", renewals},
        {"reshuffles", reshuffles}};
    nlohmann::ordered_json report = {{"matches", list}, {"summary", summary}};
    return report.dump(2) + "\n";
}

bool writeReport(const std::filesystem::path& file, const std::vector<MatchReport>& matches) {
    std::ofstream out(file);
    out << reportJson(matches);
    return static_cast<bool>(out.flush());
}

} // namespace zarvo::sim
