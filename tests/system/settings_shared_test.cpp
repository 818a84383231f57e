// Two games on one data folder: each keeps its own changes and sees the other's, and a reader
// never finds the file empty or torn.
#include "TempFolder.hpp"

#include "system/SettingsStore.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using platform::SettingsStore;
using Values = std::map<std::string, int, std::less<>>;

TEST(SettingsShared, EachWriteKeepsTheOtherGamesChanges) {
    TempFolder dir;
    SettingsStore first(dir.path());
    SettingsStore second(dir.path());
    EXPECT_TRUE(first.setInt("mute", 1));
    EXPECT_TRUE(second.setInt("nextAd", 4));
    EXPECT_TRUE(first.setInt("nextAd", 3)); // the later write of a key wins
    EXPECT_TRUE(second.setInt("other", 9));
    EXPECT_TRUE(first.setInts({{"a", 1}, {"b", 2}}));
    const Values all{{"a", 1}, {"b", 2}, {"mute", 1}, {"nextAd", 3}, {"other", 9}};
    EXPECT_EQ(first.values(), all);
    EXPECT_TRUE(second.setInt("other", 9)); // the writer reads the other's changes
    EXPECT_EQ(second.values(), all);
    EXPECT_EQ(SettingsStore(dir.path()).values(), all);
}

namespace {

constexpr int kWritesEach = 150;

// A game that sets its own key to 1, 2, … kWritesEach and a shared key beside it; exits 0
// when no write failed. A write the other's lock kept out goes with a later one, or with the
// last try as the store goes.
[[noreturn]] void writeInTurn(const fs::path& dir, const std::string& key) {
    bool allWritten = true;
    {
        SettingsStore store(dir);
        for (int v = 1; v <= kWritesEach; ++v) {
            allWritten = store.setInt(key, v) && allWritten;
            allWritten = store.setInt("shared", v) && allWritten;
        }
    }
    ::_exit(allWritten ? 0 : 1);
}

} // namespace

TEST(SettingsShared, TwoProcessesLoseNoWriteAndNoReaderSeesATornFile) {
    TempFolder dir;
    SettingsStore(dir.path()).setInt("shared", 0);
    pid_t writers[2];
    for (int i = 0; i < 2; ++i) {
        writers[i] = ::fork();
        ASSERT_GE(writers[i], 0);
        if (writers[i] == 0) {
            writeInTurn(dir.path(), "game" + std::to_string(i));
        }
    }
    // Read the file over and over until both writers are done.
    int reads = 0;
    int torn = 0;
    std::string example;
    int statuses[2] = {};
    bool done[2] = {false, false};
    while (!done[0] || !done[1]) {
        std::ifstream in(dir.path() / "settings.json", std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        Values values;
        if (!SettingsStore::parse(text, values) || values.count("shared") == 0) {
            ++torn;
            example = text;
        }
        ++reads;
        for (int i = 0; i < 2; ++i) {
            done[i] = done[i] || ::waitpid(writers[i], &statuses[i], WNOHANG) == writers[i];
        }
    }
    for (const int status : statuses) {
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a write failed";
    }
    EXPECT_EQ(torn, 0) << "of " << reads << " reads, e.g. '" << example << "'";
    const SettingsStore after(dir.path());
    EXPECT_EQ(after.getInt("game0"), kWritesEach);
    EXPECT_EQ(after.getInt("game1"), kWritesEach);
    EXPECT_EQ(after.getInt("shared"), kWritesEach);
}
