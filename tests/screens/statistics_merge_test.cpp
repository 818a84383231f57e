// The record of two games that each finished a match at once (a browser's two tabs), the second
// game's changes carried onto what the first stored, by the statistics' own rules.
#include "screens/MatchStatistics.hpp"
#include "system/ChangeMerge.hpp"
#include "system/SettingsStore.hpp"

#include <gtest/gtest.h>

namespace {

TEST(StatisticsMerge, BothMatchesCountTheBestMarksKeepTheBetter) {
    platform::SettingsStore start(""); // kept for this run only
    zarvo::MatchStatistics(start).recordSingle(3, true, 70.0, 20);
    platform::SettingsStore one("");
    platform::SettingsStore two("");
    one.setInts(start.values());
    two.setInts(start.values());
    zarvo::MatchStatistics(one).recordSingle(3, true, 50.0, 18);  // a faster win
    zarvo::MatchStatistics(two).recordSingle(3, false, 90.0, 25); // a loss

    platform::SettingsStore merged("");
    merged.setInts(platform::carryChanges(one.values(), start.values(), two.values(),
                                          zarvo::MatchStatistics::mergeRule));
    const zarvo::LevelRecord r = zarvo::MatchStatistics(merged).level(3);
    EXPECT_EQ(r.played, 3);
    EXPECT_EQ(r.won, 2);
    EXPECT_EQ(r.lost, 1);
    EXPECT_EQ(r.cardsPlayed, 20 + 18 + 25);
    EXPECT_EQ(r.bestStreak, 2);
    EXPECT_EQ(r.fastestWinMs, 50000);
    EXPECT_EQ(r.streak, 0) << "the loss, carried last, ended the streak";
}

} // namespace
