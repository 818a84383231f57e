/*
 * Plays whole two-player matches in a headless game and checks what they report. A helper drives
 * the simulation frame by frame and collects its reports; the test checks the winner's card counts
 * and the JSON text, then plays again with the same seed and expects identical text.
 */
#include "ReportText.hpp"
#include "headless/HeadlessGame.hpp"
#include "scenes/Scenes.hpp"
#include "sim/MatchReport.hpp"
#include "sim/Simulation.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

std::vector<zarvo::sim::MatchReport> playTwoPlayer(int matches, std::uint32_t seed) {
    platform::headless::HeadlessOptions options;
    options.assetDir = ZARVO_ASSET_DIR;
    platform::headless::HeadlessGame game(options);
    zarvo::registerScenes(game.engine());
    zarvo::sim::Simulation simulation(game.engine(), matches, seed, zarvo::sim::Mode::Multi);
    std::vector<zarvo::sim::MatchReport> reports;
    simulation.onReport([&](const auto& r) { reports.push_back(r); });
    simulation.begin();
    // The engine steps first, so afterFrame sees the state which that frame left.
    while (!simulation.finished()) {
        game.step();
        simulation.afterFrame();
    }
    EXPECT_EQ(game.engine().analytics().events().size(), static_cast<std::size_t>(matches));
    return reports;
}

// A bot in each seat, each with its own finger, plays whole two-player matches.
TEST(TwoPlayerSimulationTest, PlaysWholeMatchesWithABotInEachSeat) {
    const auto reports = playTwoPlayer(4, 3);
    ASSERT_EQ(reports.size(), 4u);
    for (const auto& r : reports) {
        // Stops on a match without a winner, because the next line dereferences it.
        ASSERT_TRUE(r.winner) << r.outcome();
        const auto won = static_cast<std::size_t>(zarvo::indexOf(*r.winner));
        // Winning takes all twenty cards: five from the row plus fifteen drawn.
        EXPECT_EQ(r.plays[won], 20);
        EXPECT_EQ(r.draws[won], 15);
    }
    const auto json = nlohmann::json::parse(reportText(3, reports));
    EXPECT_TRUE(json["matches"][0]["plays"].contains("player2"));
    EXPECT_EQ(json["summary"]["outcomes"]["player1"].get<int>() +
                  json["summary"]["outcomes"]["player2"].get<int>(),
              4);
    EXPECT_EQ(reportText(3, reports), reportText(3, playTwoPlayer(4, 3)));
}

} // namespace
