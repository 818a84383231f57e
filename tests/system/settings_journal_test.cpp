// A store kept elsewhere as well (a browser's storage, shared by its tabs): its journal holds
// this game's changes until they are stored there, and what is stored there, other games'
// changes too, comes back with the changes made meanwhile on top.
#include "TempFolder.hpp"

#include "system/SettingsStore.hpp"
#include "system/StoreChange.hpp"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using platform::StoreChange;

TEST(SettingsJournal, KeepsChangesUntilStoredElsewhereAndReadsThatBackWithLaterOnes) {
    const TempFolder folder;
    platform::SettingsStore store(folder.path(), "statistics.json");
    store.apply({StoreChange::add("played", 1)}); // before the journal: not this one's
    store.keepJournal();
    store.apply({StoreChange::add("played", 1), StoreChange::add("won", 1)});
    ASSERT_EQ(store.journal().size(), 2u);

    // What is stored elsewhere: another game's two matches, then this one's journal on top.
    platform::SettingsStore::Values stored{{"played", 2}, {"won", 0}};
    applyChanges(stored, store.journal());
    EXPECT_EQ(stored, (platform::SettingsStore::Values{{"played", 3}, {"won", 1}}));

    // A match finished while the write was under way: it stays in the journal.
    store.apply({StoreChange::add("played", 1), StoreChange::add("lost", 1)});
    std::ofstream(folder.path() / "statistics.json") << platform::SettingsStore::format(stored);
    store.journalStored(2);
    EXPECT_EQ(store.journal().size(), 2u);
    EXPECT_EQ(store.values(),
              (platform::SettingsStore::Values{{"lost", 1}, {"played", 4}, {"won", 1}}));
    const platform::SettingsStore again(folder.path(), "statistics.json");
    EXPECT_EQ(again.values(), store.values()) << "the file holds it too";
}

} // namespace
