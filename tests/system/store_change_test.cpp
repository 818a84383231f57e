// Changes, not values: what a game writes to a shared store is applied to what the file holds
// then, so two games counting on one folder both count.
#include "TempFolder.hpp"

#include "system/SettingsStore.hpp"
#include "system/StoreChange.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using platform::SettingsStore;
using platform::StoreChange;
using platform::StoreChanges;
using platform::StoreValues;

TEST(StoreChange, EachKindAppliesToTheValueHeldThen) {
    // Changes run in list order, each on the result of the one before. In the streak case 4
    // becomes 5 first, and "best" is then raised to that 5; with 1 becoming 2, a best of 7 stays.
    // Adding 5 to INT_MAX - 1 would overflow, so the sum stops at INT_MAX. For lowestPositive a 0
    // or a missing key means no value yet, so both take the 30.
    const struct {
        const char* what;
        StoreValues before;
        // Order matters for the reset: zeroAll and then add leaves "a" at 1, the reverse would
        // leave 0. Zeroed keys stay in the map, as "b" shows.
        StoreChanges changes;
        StoreValues after;
    } cases[] = {
        {"set",
         {{"a", 4}},
         {StoreChange::set("a", 1), StoreChange::set("b", 2)},
         {{"a", 1}, {"b", 2}}},
        {"add",
         {{"a", 4}},
         {StoreChange::add("a", 1), StoreChange::add("b", 3)},
         {{"a", 5}, {"b", 3}}},
        {"add stops at the largest int",
         {{"a", INT_MAX - 1}},
         {StoreChange::add("a", 5)},
         {{"a", INT_MAX}}},
        {"at least",
         {{"a", 4}, {"b", 9}},
         {StoreChange::atLeast("a", 6), StoreChange::atLeast("b", 6)},
         {{"a", 6}, {"b", 9}}},
        {"lowest positive",
         {{"a", 40}, {"b", 20}, {"c", 0}},
         {StoreChange::lowestPositive("a", 30), StoreChange::lowestPositive("b", 30),
          StoreChange::lowestPositive("c", 30), StoreChange::lowestPositive("d", 30)},
         {{"a", 30}, {"b", 20}, {"c", 30}, {"d", 30}}},
        {"a win on a stored streak",
         {{"streak", 4}, {"best", 4}},
         {StoreChange::add("streak", 1), StoreChange::atLeastKey("best", "streak")},
         {{"streak", 5}, {"best", 5}}},
        {"a win below the best",
         {{"streak", 1}, {"best", 7}},
         {StoreChange::add("streak", 1), StoreChange::atLeastKey("best", "streak")},
         {{"streak", 2}, {"best", 7}}},
        {"reset",
         {{"a", 4}, {"b", 9}},
         {StoreChange::zeroAll(), StoreChange::add("a", 1)},
         {{"a", 1}, {"b", 0}}},
    };
    for (const auto& c : cases) {
        StoreValues values = c.before;
        platform::applyChanges(values, c.changes);
        EXPECT_EQ(values, c.after) << c.what;
    }
}

TEST(StoreChange, AQueuedSetDropsOnlyWhatItOverwrites) {
    StoreChanges pending;
    platform::queueChange(pending, StoreChange::set("mute", 1));
    platform::queueChange(pending, StoreChange::set("nextAd", 3));
    platform::queueChange(pending, StoreChange::set("mute", 0));
    // The first "mute" is gone and the new one stands at the end, not in the old one's place.
    EXPECT_EQ(pending, (StoreChanges{StoreChange::set("nextAd", 3), StoreChange::set("mute", 0)}));
    // A change that read the key keeps what came before it.
    pending = {StoreChange::add("streak", 1), StoreChange::atLeastKey("best", "streak")};
    // With streak and best both stored as 4, the queued win makes them 5 before the streak returns
    // to 0. Dropping the add as overwritten would leave best at 4, so all three changes stay.
    platform::queueChange(pending, StoreChange::set("streak", 0));
    EXPECT_EQ(pending.size(), 3u);
}

constexpr int kMatchesEach = 200;

// A game that counts kMatchesEach matches, one write each; exits 0 when no write failed.
[[noreturn]] void countMatches(const std::filesystem::path& dir) {
    bool written = true;
    {
        // The inner block ends the store before _exit, which runs no destructors.
        SettingsStore store(dir, "statistics.json");
        for (int i = 0; i < kMatchesEach; ++i) {
            // apply stands first so that it still runs after an earlier write has failed.
            written = store.apply({StoreChange::add("played", 1)}) && written;
        }
    }
    ::_exit(written ? 0 : 1);
}

TEST(StoreChange, TwoProcessesCountingOnOneStoreBothCount) {
    TempFolder dir;
    pid_t games[2];
    for (pid_t& game : games) {
        game = ::fork();
        ASSERT_GE(game, 0);
        if (game == 0) {
            // This call never returns, so a child neither forks further games nor reaches the
            // checks below.
            countMatches(dir.path());
        }
    }
    for (const pid_t game : games) {
        int status = 0;
        ASSERT_EQ(::waitpid(game, &status, 0), game);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    // Writing totals instead of changes would lose matches: if both games read 7 and both store 8,
    // one is gone. Only additions made to what the file holds at that moment reach 400.
    EXPECT_EQ(SettingsStore(dir.path(), "statistics.json").getInt("played"), 2 * kMatchesEach);
}

} // namespace
