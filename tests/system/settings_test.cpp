/*
 * Checks that a settings store keeps its integers in a JSON file across restarts, and what it does
 * when the file or its folder is damaged, blocked or replaced. The tests arrange a folder on disk,
 * run a SettingsStore on it and compare the store's answers with the files left there. A second
 * store on the same folder plays the restart, since it can know only what was written. Content or
 * objects that cannot be settings are expected under the file's name with ".bad" added, but a
 * symbolic link in the file's place stays where it is. A write that fails still leaves its value
 * in the running store.
 */
#include "TempFolder.hpp"

#include "system/SettingsStore.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using platform::SettingsStore;
using Values = std::map<std::string, int, std::less<>>;

TEST(Settings, AbsentKeysReadZeroAndWritesSurviveARestart) {
    TempFolder dir;
    {
        SettingsStore s(dir.path());
        EXPECT_EQ(s.getInt("mute"), 0);
        // An absent key and a stored 0 both read as 0; only hasKey tells them apart.
        EXPECT_FALSE(s.hasKey("mute"));
        EXPECT_TRUE(s.setInt("mute", 1));
        EXPECT_TRUE(s.setInt("nextAd", -3));
    }
    SettingsStore again(dir.path());
    EXPECT_EQ(again.getInt("mute"), 1);
    EXPECT_EQ(again.getInt("nextAd"), -3);
    // The exact bytes are part of the check: keys in sorted order, no spaces, one newline at the
    // end.
    EXPECT_EQ(dir.read("settings.json"), "{\"mute\":1,\"nextAd\":-3}\n");
}

TEST(Settings, AnotherFileNameIsAStoreOfItsOwnBesideTheSettings) {
    TempFolder dir;
    SettingsStore settings(dir.path());
    SettingsStore statistics(dir.path(), "statistics.json");
    EXPECT_TRUE(settings.setInt("mute", 1));
    EXPECT_TRUE(statistics.setInt("level3.won", 2));
    EXPECT_FALSE(settings.hasKey("level3.won"));
    EXPECT_FALSE(statistics.hasKey("mute"));
    EXPECT_EQ(dir.read("statistics.json"), "{\"level3.won\":2}\n");
    // The lock takes the store's own name with the extension replaced, so statistics.json is
    // locked by statistics.lock and not by the settings' lock.
    EXPECT_TRUE(fs::exists(dir.path() / "statistics.lock"));

    // A broken one goes aside under its own name and leaves the other alone.
    dir.write("statistics.json", "{\"level3.won\": 2");
    // The closing brace is missing, so the whole file is refused, although the value 2 before the
    // break could be made out.
    EXPECT_TRUE(SettingsStore(dir.path(), "statistics.json").values().empty());
    EXPECT_EQ(dir.read("statistics.json.bad"), "{\"level3.won\": 2");
    EXPECT_EQ(SettingsStore(dir.path()).getInt("mute"), 1);
    EXPECT_FALSE(fs::exists(dir.path() / "settings.json.bad"));
}

struct BrokenFile {
    const char* name;
    const char* bytes;
};

class SettingsBrokenFileTest : public ::testing::TestWithParam<BrokenFile> {};

TEST_P(SettingsBrokenFileTest, ReadsAsEmptyAndKeepsTheOriginalAside) {
    TempFolder dir;
    dir.write("settings.json", GetParam().bytes);
    SettingsStore s(dir.path());
    EXPECT_TRUE(s.values().empty());
    // The original is already aside before the first write, so the setInt below cannot overwrite
    // the only copy of it.
    EXPECT_EQ(dir.read("settings.json.bad"), GetParam().bytes);
    EXPECT_TRUE(s.setInt("mute", 1)); // and the store works on
    EXPECT_EQ(SettingsStore(dir.path()).getInt("mute"), 1);
}

// An empty file counts as broken, not as new. "[1, 2, 3]" and "42" are valid JSON, but the top
// level has to be an object. The names become part of the test names, so they must be unique and
// hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Files, SettingsBrokenFileTest,
                         ::testing::Values(BrokenFile{"empty", ""},
                                           BrokenFile{"garbage", "\x01\xff zarvo"},
                                           BrokenFile{"truncated", "{\"mute\": 1, \"next"},
                                           BrokenFile{"array", "[1, 2, 3]"},
                                           BrokenFile{"number", "42"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Settings, ValuesThatAreNotIntsReadAsAbsent) {
    TempFolder dir;
    dir.write("settings.json", R"({"mute": "1", "nextAd": 3.5, "a": 99999999999, "b": -99999999999,
                                  "c": null, "d": [1], "e": true, "ok": 2147483647, "low": -2147483648})");
    SettingsStore s(dir.path());
    // Nothing is converted or clamped: "1" does not become 1, 3.5 does not become 3, and
    // 99999999999 does not become the largest int. Each unusable value drops only its own key,
    // while both int limits beside them still read exactly.
    for (const char* key : {"mute", "nextAd", "a", "b", "c", "d", "e"}) {
        EXPECT_FALSE(s.hasKey(key)) << key;
        EXPECT_EQ(s.getInt(key), 0) << key;
    }
    EXPECT_EQ(s.getInt("ok"), 2147483647);
    EXPECT_EQ(s.getInt("low"), -2147483648);
    EXPECT_FALSE(fs::exists(dir.path() / "settings.json.bad")); // the file itself is fine
}

TEST(Settings, AFolderInPlaceOfTheFileIsMovedAside) {
    TempFolder dir;
    fs::create_directory(dir.path() / "settings.json");
    SettingsStore s(dir.path());
    EXPECT_TRUE(s.values().empty());
    EXPECT_TRUE(fs::is_directory(dir.path() / "settings.json.bad"));
    EXPECT_TRUE(s.setInt("mute", 1));
    EXPECT_EQ(SettingsStore(dir.path()).getInt("mute"), 1);
}

TEST(Settings, AnUnwritableFolderKeepsTheValueForThisRunAndTheOldFile) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root writes everywhere";
    }
    TempFolder dir;
    dir.write("settings.json", R"({"mute": 0})");
    // Read and execute let the store find and read the old file, but creating or renaming anything
    // in a folder needs write permission.
    fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
    SettingsStore s(dir.path());
    EXPECT_FALSE(s.setInt("mute", 1));
    // The value set lives on in memory, while the file still holds the 0 that the restart below
    // reads.
    EXPECT_EQ(s.getInt("mute"), 1);
    // Removing the folder's entries needs write permission on it again.
    fs::permissions(dir.path(), fs::perms::owner_all);
    EXPECT_EQ(SettingsStore(dir.path()).getInt("mute"), 0);
}

TEST(Settings, FailingWritesAreReportedOnceAndLoseNothing) {
    // Works as root too: a file in the folder's place defeats every write.
    TempFolder dir;
    const fs::path folder = dir.path() / "data";
    // The folder does not exist yet when the store is made; a regular file then takes its name,
    // and no file can be created beneath that.
    SettingsStore s(folder);
    dir.write("data", "a file where the folder should be");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(s.setInt("mute", 1));
    EXPECT_FALSE(s.setInt("nextAd", 4));
    EXPECT_FALSE(s.setInt("nextAd", 3));
    const std::string said = testing::internal::GetCapturedStderr();
    // Three writes fail but stderr gets a single line, so a lasting fault does not repeat itself
    // with every setting.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_EQ(s.getInt("mute"), 1);

    // Once the folder can be written again, the next write brings everything set meanwhile.
    fs::remove(folder);
    // This call names only "other", yet "mute" and "nextAd" arrive with it, the latter as 3
    // because the later of its two failed sets counts. The store also has to create the folder, as
    // the line above removed what stood there.
    EXPECT_TRUE(s.setInt("other", 7));
    const SettingsStore after(folder);
    EXPECT_EQ(after.values(), (Values{{"mute", 1}, {"nextAd", 3}, {"other", 7}}));
}

TEST(Settings, ATempFileLeftByAnInterruptedWriteLosesNothing) {
    TempFolder dir;
    SettingsStore(dir.path()).setInt("nextAd", 3);
    dir.write("settings.json.tmp", "{\"nextAd\": 4"); // the app died mid-write
    SettingsStore s(dir.path());
    // The leftover holds a 4 that was never finished; the store goes by settings.json alone.
    EXPECT_EQ(s.getInt("nextAd"), 3);
    EXPECT_TRUE(s.setInt("mute", 1));
    SettingsStore after(dir.path());
    EXPECT_EQ(after.getInt("nextAd"), 3);
    EXPECT_EQ(after.getInt("mute"), 1);
    EXPECT_FALSE(fs::exists(dir.path() / "settings.json.tmp"));
}

// Whatever else sits at the file's name is moved aside, unread and never blocking: a FIFO
// without a writer, a file far too large to be settings (though it parses), a folder that
// appears while the game runs.
TEST(Settings, WhatIsNoSettingsFileIsMovedAsideUnread) {
    const HangWatch watch;
    struct Case {
        const char* name;
        void (*plant)(const fs::path& file);
    };
    // An ASSERT in one of these lambdas leaves only the lambda, not the test.
    const Case cases[] = {
        {"FIFO", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); }},
        {"huge",
         [](const fs::path& file) {
             // About a million spaces before the closing brace keep the text valid JSON, so only
             // its size can rule it out. If it were parsed, "mute" would read 1 and the check for
             // empty values would fail.
             std::ofstream(file) << "{\"mute\": 1" << std::string(1 << 20, ' ') << "}";
         }},
        {"folder", [](const fs::path& file) { fs::create_directories(file / "inside"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool whileRunning : {false, true}) {
            SCOPED_TRACE(whileRunning ? "planted while the game runs" : "there at the start");
            TempFolder dir;
            const fs::path file = dir.path() / "settings.json";
            std::optional<SettingsStore> s;
            if (whileRunning) {
                s.emplace(dir.path());
                s->setInt("nextAd", 2);
                // The store's own file has to go first, because mkfifo fails on a name that is
                // taken.
                fs::remove(file);
            }
            c.plant(file);
            // The type is taken without following links and compared with the .bad entry later,
            // which shows that the planted object itself was moved.
            const auto planted = fs::symlink_status(file).type();
            if (!whileRunning) {
                s.emplace(dir.path());
                EXPECT_TRUE(s->values().empty());
            }
            // When the object appeared during the run, this write is the store's first call since
            // then, so it has to clear the name itself.
            EXPECT_TRUE(s->setInt("mute", 0));
            EXPECT_EQ(fs::symlink_status(dir.path() / "settings.json.bad").type(), planted);
            EXPECT_EQ(SettingsStore(dir.path()).values(), s->values());
            // A value set before the file vanished comes back from memory with the next write: 2
            // in the running case, 0 where nothing was ever set.
            EXPECT_EQ(s->getInt("nextAd"), whileRunning ? 2 : 0);
        }
    }
}

// Links planted in the folder make the game write nowhere else: not one at the temporary
// file's name (the game would write through it and rename the link into place), and not one
// in the settings file's place, which is left as it is, its target untouched, with the
// settings kept for this run only.
TEST(Settings, NoLinkIsFollowedOrReplaced) {
    struct Case {
        const char* name;
        const char* linkName;
        // Without a target, a write through the link would create one, so the dangling case must
        // end with the target still missing.
        bool targetExists;
    };
    const Case cases[] = {
        {"at the temporary file's name", "settings.json.tmp", true},
        {"at the file's name", "settings.json", true},
        {"dangling at the file's name", "settings.json", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder dir;
        TempFolder elsewhere;
        const std::string precious = R"({"mute": 1, "kept": 5})";
        if (c.targetExists) {
            elsewhere.write("precious.json", precious);
        }
        const fs::path link = dir.path() / c.linkName;
        fs::create_symlink(elsewhere.path() / "precious.json", link);
        // Decides what is expected: a link at the file's own name blocks the write, one at the
        // temporary name does not.
        const bool atTheFile = std::string(c.linkName) == "settings.json";

        testing::internal::CaptureStderr();
        SettingsStore s(dir.path());
        EXPECT_TRUE(s.values().empty()) << "read through the link";
        EXPECT_EQ(s.setInt("mute", 0), !atTheFile);
        // The target holds 1 for "mute", so a 0 here is the value just set, kept even when the
        // write was refused.
        EXPECT_EQ(s.getInt("mute"), 0);
        const std::string said = testing::internal::GetCapturedStderr();

        EXPECT_EQ(elsewhere.read("precious.json"), c.targetExists ? precious : "");
        EXPECT_EQ(fs::exists(elsewhere.path() / "precious.json"), c.targetExists);
        if (atTheFile) {
            EXPECT_TRUE(fs::is_symlink(link));
            EXPECT_NE(said.find("symbolic link"), std::string::npos) << said;
            // Both the read at the start and the write meet the link, but it is reported once.
            EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        } else {
            // Renaming the link into place would leave a symbolic link here instead of a regular
            // file.
            EXPECT_EQ(fs::symlink_status(dir.path() / "settings.json").type(),
                      fs::file_type::regular);
            EXPECT_EQ(dir.read("settings.json"), "{\"mute\":0}\n");
            // Asks about the link itself, not about the file it points to.
            EXPECT_FALSE(fs::exists(fs::symlink_status(link))) << "a stale temporary name stays";
        }
    }
}
