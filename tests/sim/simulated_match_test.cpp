#include "ReportText.hpp"
#include "cards/GameNames.hpp"
#include "engine/Clock.hpp"
#include "engine/Scene.hpp"
#include "headless/HeadlessGame.hpp"
#include "scenes/Scenes.hpp"
#include "screens/WinLoose_Controller.hpp"
#include "sim/MatchReport.hpp"
#include "sim/Simulation.hpp"
#include "single_player/Center_Place_Controller.hpp"
#include "single_player/Player_Place_Controller.hpp"
#include "single_player/Stack_Controller.hpp"
#include "system/SettingsStore.hpp"
#include "table/DeadTable.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <iostream>
#include <stdexcept>
#include <string>

namespace {

struct Played {
    std::vector<zarvo::sim::MatchReport> reports;
    std::vector<std::string> events;
    std::size_t sounds = 0;
    bool resultShown = false;
    int adsShown = 0;
};

// The component of the object of that name in the running scene; a test that looks for one
// that is not there fails with the name instead of crashing.
template <class T> T& componentOf(platform::headless::HeadlessGame& game, const char* name) {
    const platform::SceneObject* object = game.scene().find(name);
    T* component = object ? object->getComponent<T>() : nullptr;
    if (!component) {
        throw std::logic_error(std::string("the scene has no ") + name + " with that component");
    }
    return *component;
}

// Whole single-player matches in the headless backend, a bot tapping in the human's seat. The
// game clock can be made to read `clockAt` seconds first, as after a long run.
Played play(int matches, std::uint32_t seed, int mute = 0, double clockAt = 0.0,
            zarvo::sim::WayOn wayOn = zarvo::sim::WayOn::PlayAgain) {
    platform::headless::HeadlessOptions options;
    options.assetDir = ZARVO_ASSET_DIR;
    platform::headless::HeadlessGame game(options);
    zarvo::registerScenes(game.engine());
    game.engine().settings().setInt(zarvo::keys::kMute, mute);
    platform::Clock& clock = game.engine().clock();
    while (clock.now() < clockAt) {
        clock.advance(platform::Clock::kMaxDelta);
    }
    zarvo::sim::Simulation simulation(game.engine(), matches, seed, zarvo::sim::Mode::Single, false,
                                      wayOn);
    std::vector<zarvo::sim::MatchReport> reports;
    simulation.onReport([&](const auto& r) { reports.push_back(r); });
    simulation.begin();
    while (!simulation.finished()) {
        game.step();
        simulation.afterFrame();
    }
    game.run(2.0); // the result screen comes in
    Played p{reports, game.engine().analytics().events(), game.audio().played().size()};
    p.adsShown = game.ads().interstitialsShown();
    p.resultShown =
        componentOf<zarvo::WinLoose_Controller>(game, zarvo::objects::kResultScreen).isShown();
    return p;
}

TEST(SimulatedMatchTest, PlaysWonAndLostMatchesToTheResultScreen) {
    const Played p = play(6, 11);
    ASSERT_EQ(p.reports.size(), 6u);
    int won = 0;
    int lost = 0;
    for (const auto& r : p.reports) {
        ASSERT_TRUE(r.winner) << r.outcome();
        const bool playerWon = r.winner == zarvo::Seat::Near;
        won += playerWon ? 1 : 0;
        lost += playerWon ? 0 : 1;
        // The winner has played every one of its twenty cards.
        const auto winner = static_cast<std::size_t>(zarvo::indexOf(*r.winner));
        EXPECT_EQ(r.plays[winner], 20);
        EXPECT_EQ(r.draws[winner], 15);
        EXPECT_LT(r.plays[1 - winner], 20);
        EXPECT_GT(r.gameSeconds, 3.0);
    }
    EXPECT_GT(won, 0);
    EXPECT_GT(lost, 0);
    // One analytics event per finished match.
    EXPECT_EQ(p.events, std::vector<std::string>(6, "ended_round"));
    EXPECT_TRUE(p.resultShown);
    EXPECT_GT(p.sounds, 0u);
    // A fresh install is due a full-screen ad after the first match; the bot closed it.
    EXPECT_GE(p.adsShown, 1);
}

TEST(SimulatedMatchTest, TheSameSeedGivesTheSameReport) {
    const std::string first = reportText(7, play(2, 7).reports);
    const auto report = nlohmann::json::parse(first);
    EXPECT_EQ(report.at("seed"), 7);
    ASSERT_EQ(report.at("matches").size(), 2u);
    const auto& match = report.at("matches")[1];
    EXPECT_EQ(match.at("match"), 1);
    for (const char* side : {"player", "computer"}) {
        EXPECT_TRUE(match.at("plays").at(side).is_number_integer());
        EXPECT_TRUE(match.at("draws").at(side).is_number_integer());
    }
    for (const char* key : {"gameSeconds", "renewals", "reshuffles"}) {
        EXPECT_TRUE(match.at(key).is_number()) << key;
    }
    EXPECT_EQ(report.at("summary").at("matches"), 2);
    EXPECT_EQ(report.at("summary").at("outcomes").at("player").get<int>() +
                  report.at("summary").at("outcomes").at("computer").get<int>(),
              2);
    EXPECT_EQ(first, reportText(7, play(2, 7).reports));
    EXPECT_NE(first, reportText(7, play(2, 8).reports));
}

// A simulation of 40,000 matches runs the clock up to about 1.4e6 s; the computer's pace and
// every wait must still be told to the frame there, so the matches go the same way.
TEST(SimulatedMatchTest, MatchesGoTheSameWayAfterMillionsOfGameSeconds) {
    EXPECT_EQ(reportText(21, play(3, 21).reports), reportText(21, play(3, 21, 0, 4.4e6).reports));
}

// A table nobody can ever move on again still ends the match, with a winner: with twenty cards
// each, none played, the human's seat.
TEST(SimulatedMatchTest, ADeadTableEndsTheMatchWithAWinner) {
    platform::headless::HeadlessOptions options;
    options.assetDir = ZARVO_ASSET_DIR;
    platform::headless::HeadlessGame game(options);
    zarvo::registerScenes(game.engine());
    zarvo::sim::Simulation simulation(game.engine(), 1, 5);
    std::vector<zarvo::sim::MatchReport> reports;
    simulation.onReport([&](const auto& r) { reports.push_back(r); });
    simulation.begin();
    using zarvo::Player_Place_Controller;
    using zarvo::Stack_Controller;
    namespace objects = zarvo::objects;
    killTable({&componentOf<Player_Place_Controller>(game, objects::kSinglePlayerSeats[0].row),
               &componentOf<Player_Place_Controller>(game, objects::kSinglePlayerSeats[1].row)},
              componentOf<zarvo::Center_Place_Controller>(game, objects::kCentre),
              {&componentOf<Stack_Controller>(game, objects::kLeftStack),
               &componentOf<Stack_Controller>(game, objects::kRightStack)});
    while (!simulation.finished()) {
        game.step();
        simulation.afterFrame();
    }
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].winner, zarvo::Seat::Near);
    EXPECT_LT(reports[0].gameSeconds, 5.0);
}

// A player who always goes back through the main menu sees the full-screen ads as often as one
// who plays again: the menu leaves a due ad (a counter at 0) alone.
TEST(SimulatedMatchTest, AdsShowAsOftenThroughTheMenuAsThroughPlayAgain) {
    const int again = play(15, 9, 0, 0.0, zarvo::sim::WayOn::PlayAgain).adsShown;
    const int throughTheMenu = play(15, 9, 0, 0.0, zarvo::sim::WayOn::ThroughTheMenu).adsShown;
    std::cout << "full-screen ads in 15 matches: " << again << " through \"Play again\", "
              << throughTheMenu << " through the menu\n";
    // One every third to fifth match: 3 to 5 in 15, the first after the first match.
    EXPECT_GE(again, 3);
    EXPECT_LE(again, 5);
    EXPECT_GE(throughTheMenu, 3);
    EXPECT_LE(throughTheMenu, 5);
}

TEST(SimulatedMatchTest, AMutedMatchMakesNoSoundAtAll) {
    const Played p = play(1, 3, 1);
    ASSERT_EQ(p.reports.size(), 1u);
    EXPECT_TRUE(p.resultShown);
    EXPECT_EQ(p.sounds, 0u);
}

} // namespace
