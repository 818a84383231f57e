// Many settings stored with one write: a replay starts from its recorded settings without a
// write per value.
#include "system/SettingsStore.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

TEST(SettingsBatch, StoresEveryValueWithOneWriteAndKeepsTheOthers) {
    // The process id keeps test runs that go on at the same time out of each other's folder; one
    // left under a reused id is cleared first.
    const fs::path folder =
        fs::temp_directory_path() / ("zarvo-settings-batch-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    {
        platform::SettingsStore store(folder);
        ASSERT_TRUE(store.setInt("mute", 1));
        ASSERT_TRUE(store.setInts({{"nextAd", 3}, {"a", -1}, {"b", 2}}));
        // One write for "mute" and one for the three values together; a write per value would make
        // it 4.
        EXPECT_EQ(store.writeCount(), 2);
        EXPECT_TRUE(store.setInts({}));
        EXPECT_EQ(store.writeCount(), 2) << "nothing to store, nothing written";
    }
    // A fresh store knows only what reached the file.
    const platform::SettingsStore again(folder);
    const std::map<std::string, int, std::less<>> expected{
        {"a", -1}, {"b", 2}, {"mute", 1}, {"nextAd", 3}};
    EXPECT_EQ(again.values(), expected);
    fs::remove_all(folder);
}

} // namespace
