// Two games writing one store (a browser's tabs): each game's changes carried onto what the other
// stored meanwhile, by the rule of each key.
#include "system/ChangeMerge.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::MergeRule;
using Values = platform::SettingsStore::Values;

// One merge: stored is what the store holds now, before is what this game started its changes
// from, after is what it wants to write, and merged is the expected outcome.
struct Case {
    const char* what;
    MergeRule rule;
    Values stored;
    Values before;
    Values after;
    Values merged;
};

TEST(ChangeMerge, CarriesEachChangeByTheRuleOfItsKey) {
    // Replace takes this game's value if it changed, otherwise the stored one. Count adds this
    // game's rise to the stored number: 6 + (6 - 5) = 7. A fall counts as a reset, so 3 to 0 gives
    // 0 although 4 is stored, and a sum past the largest int stops there. For Lowest, 0 means no
    // time yet, so 52000 beats a stored 0 but loses to 40000, while going back to 0 is a reset. A
    // key present before and missing after is removed, yet a key found only in the store stays.
    const std::vector<Case> cases = {
        {"a setting this game did not touch keeps the other's",
         MergeRule::Replace,
         {{"level", 4}, {"mute", 1}},
         {{"level", 2}, {"mute", 0}},
         {{"level", 2}, {"mute", 1}},
         {{"level", 4}, {"mute", 1}}},
        {"the setting this game chose wins",
         MergeRule::Replace,
         {{"level", 4}},
         {{"level", 2}},
         {{"level", 3}},
         {{"level", 3}}},
        {"two matches counted at once are both counted",
         MergeRule::Count,
         {{"played", 6}},
         {{"played", 5}},
         {{"played", 6}},
         {{"played", 7}}},
        {"a count that was never stored starts from this game's rise",
         MergeRule::Count,
         {},
         {},
         {{"played", 1}},
         {{"played", 1}}},
        {"a count gone down was reset, and the reset wins",
         MergeRule::Count,
         {{"streak", 4}},
         {{"streak", 3}},
         {{"streak", 0}},
         {{"streak", 0}}},
        {"a count stays within an int",
         MergeRule::Count,
         {{"played", 2147483647}},
         {{"played", 0}},
         {{"played", 5}},
         {{"played", 2147483647}}},
        {"the best mark is the higher",
         MergeRule::Highest,
         {{"bestStreak", 6}},
         {{"bestStreak", 2}},
         {{"bestStreak", 3}},
         {{"bestStreak", 6}}},
        {"a higher best mark wins",
         MergeRule::Highest,
         {{"bestStreak", 2}},
         {{"bestStreak", 2}},
         {{"bestStreak", 5}},
         {{"bestStreak", 5}}},
        {"the fastest time is the lower",
         MergeRule::Lowest,
         {{"fastestWinMs", 40000}},
         {{"fastestWinMs", 0}},
         {{"fastestWinMs", 52000}},
         {{"fastestWinMs", 40000}}},
        {"a first time where the other has none",
         MergeRule::Lowest,
         {{"fastestWinMs", 0}},
         {{"fastestWinMs", 0}},
         {{"fastestWinMs", 52000}},
         {{"fastestWinMs", 52000}}},
        {"a time back to none is a reset",
         MergeRule::Lowest,
         {{"fastestWinMs", 40000}},
         {{"fastestWinMs", 52000}},
         {{"fastestWinMs", 0}},
         {{"fastestWinMs", 0}}},
        {"a key this game removed goes",
         MergeRule::Replace,
         {{"old", 1}, {"mute", 1}},
         {{"old", 1}},
         {},
         {{"mute", 1}}},
    };
    for (const Case& c : cases) {
        // The rule is chosen by key; here it is the same for all keys of a case.
        const auto rules = [&c](std::string_view) { return c.rule; };
        EXPECT_EQ(platform::carryChanges(c.stored, c.before, c.after, rules), c.merged) << c.what;
    }
}

// Both games start from the same values and neither sees the other's write, so the second must be
// merged onto the first.
TEST(ChangeMerge, TwoGamesFinishingMatchesAtOnceKeepBothWhicheverWritesFirst) {
    const Values start{{"played", 3}, {"won", 1}};
    const Values one{{"played", 4}, {"won", 2}}; // won a match
    const Values two{{"played", 4}, {"won", 1}}; // lost one
    const auto count = [](std::string_view) { return MergeRule::Count; };
    // The inner call is the first write, which meets an unchanged store. The outer one adds the
    // second game's rise since start: played is 4 + (4 - 3) = 5, won is 2 + (1 - 1) = 2.
    const Values oneFirst =
        platform::carryChanges(platform::carryChanges(start, start, one, count), start, two, count);
    // The other order ends alike: played is again 5, and won is 1 + (2 - 1) = 2.
    const Values twoFirst =
        platform::carryChanges(platform::carryChanges(start, start, two, count), start, one, count);
    const Values both{{"played", 5}, {"won", 2}};
    EXPECT_EQ(oneFirst, both);
    EXPECT_EQ(twoFirst, both);
}

} // namespace
