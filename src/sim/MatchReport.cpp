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
    int playerWins = 0;
    int computerWins = 0;
    double totalSeconds = 0.0;
    double longest = 0.0;
    long renewals = 0;
    long reshuffles = 0;
    for (const MatchReport& m : matches) {
        list.push_back({{"seed", m.seed},
                        {"winner", m.winner},
                        {"gameSeconds", millis(m.gameSeconds)},
                        {"plays", {{"player", m.playerPlays}, {"computer", m.computerPlays}}},
                        {"draws", {{"player", m.playerDraws}, {"computer", m.computerDraws}}},
                        {"renewals", m.renewals},
                        {"reshuffles", m.reshuffles}});
        playerWins += m.winner == "player" ? 1 : 0;
        computerWins += m.winner == "computer" ? 1 : 0;
        totalSeconds += m.gameSeconds;
        longest = std::max(longest, m.gameSeconds);
        renewals += m.renewals;
        reshuffles += m.reshuffles;
    }
    const auto n = static_cast<double>(matches.size());
    nlohmann::ordered_json summary = {
        {"matches", matches.size()},
        {"wins", {{"player", playerWins}, {"computer", computerWins}}},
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
