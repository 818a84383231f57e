/*
 * Checks that integer settings survive restarts, damaged files and failed writes. Each test works
 * in a temporary folder of its own, often preparing settings.json by hand before a store opens it.
 * A second store on the same folder plays the next start of the app: it shows what reached the
 * disk, while the first shows what is held in memory.
 */
#include "platform/SettingsStore.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using platform::SettingsStore;

namespace {

// Owns a fresh folder for one test and removes it with all its contents at the end.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "zarvo-settings-XXXXXX").string();
        // mkdtemp writes the final name over the X characters in place, so it needs a mutable
        // string.
        path_ = ::mkdtemp(pattern.data());
    }
    ~TempFolder() {
        std::error_code ec;
        // A test may have taken away write permission, which would stop the removal, so it is
        // given back first. The error_code overloads keep the destructor from throwing.
        fs::permissions(path_, fs::perms::owner_all, ec);
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }
    void write(const std::string& name, const std::string& bytes) const {
        // The temporary stream is closed at the end of the statement, so the bytes are in the file
        // when write returns.
        std::ofstream(path_ / name, std::ios::binary) << bytes;
    }
    std::string read(const std::string& name) const {
        std::ifstream in(path_ / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

private:
    fs::path path_;
};

} // namespace

TEST(Settings, AbsentKeysReadZeroAndWritesSurviveARestart) {
    TempFolder dir;
    {
        // The first store is gone before the next one opens, so the values below can only come
        // from the file.
        SettingsStore s(dir.path());
        EXPECT_EQ(s.getInt("mute"), 0);
        EXPECT_FALSE(s.hasKey("mute"));
        EXPECT_TRUE(s.setInt("mute", 1));
        EXPECT_TRUE(s.setInt("nextAd", -3));
    }
    SettingsStore again(dir.path());
    EXPECT_EQ(again.getInt("mute"), 1);
    EXPECT_EQ(again.getInt("nextAd"), -3);
    // Pins the exact bytes: compact JSON with one newline at the end.
    EXPECT_EQ(dir.read("settings.json"), "{\"mute\":1,\"nextAd\":-3}\n");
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
    EXPECT_EQ(dir.read("settings.json.bad"), GetParam().bytes);
    EXPECT_TRUE(s.setInt("mute", 1)); // and the store works on
    EXPECT_EQ(SettingsStore(dir.path()).getInt("mute"), 1);
}

// An array and a number are valid JSON but not an object, so they count as broken too. The lambda
// names each case after its `name`, which must therefore hold only characters allowed in a test
// name.
INSTANTIATE_TEST_SUITE_P(Files, SettingsBrokenFileTest,
                         ::testing::Values(BrokenFile{"empty", ""},
                                           BrokenFile{"garbage", "\x01\xff zarvo"},
                                           BrokenFile{"truncated", "{\"mute\": 1, \"next"},
                                           BrokenFile{"array", "[1, 2, 3]"},
                                           BrokenFile{"number", "42"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Settings, ValuesThatAreNotIntsReadAsAbsent) {
    TempFolder dir;
    // One key for each kind of wrong value: string, fraction, too large, too small, null, array
    // and boolean. "ok" and "low" are the two ends of the 32-bit range and must still be read.
    dir.write("settings.json", R"({"mute": "1", "nextAd": 3.5, "a": 99999999999, "b": -99999999999,
                                  "c": null, "d": [1], "e": true, "ok": 2147483647, "low": -2147483648})");
    SettingsStore s(dir.path());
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
    // Read and execute still let the old file be opened, but no file can be created or renamed in
    // the folder. The write fails, yet the store goes on with 1 in memory while the file keeps 0.
    fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
    SettingsStore s(dir.path());
    EXPECT_FALSE(s.setInt("mute", 1));
    EXPECT_EQ(s.getInt("mute"), 1);
    fs::permissions(dir.path(), fs::perms::owner_all);
    EXPECT_EQ(SettingsStore(dir.path()).getInt("mute"), 0);
}

TEST(Settings, AWriteThatCannotReplaceTheFileReportsFailure) {
    // Works as root too: a folder squatting on the name defeats the rename.
    TempFolder dir;
    SettingsStore s(dir.path());
    // Made after the store has opened; a folder found at opening would be moved aside, as in the
    // test above.
    fs::create_directory(dir.path() / "settings.json");
    fs::create_directory(dir.path() / "settings.json" / "inside");
    EXPECT_FALSE(s.setInt("mute", 1));
    EXPECT_EQ(s.getInt("mute"), 1);
    // A failed write also clears away its temporary file.
    EXPECT_FALSE(fs::exists(dir.path() / "settings.json.tmp"));
}

TEST(Settings, ATempFileLeftByAnInterruptedWriteLosesNothing) {
    TempFolder dir;
    SettingsStore(dir.path()).setInt("nextAd", 3);
    dir.write("settings.json.tmp", "{\"nextAd\": 4"); // the app died mid-write
    SettingsStore s(dir.path());
    // The value is 3 and not the 4 of the fragment: the leftover is not taken for settings, and
    // the next write gets past it and leaves none behind.
    EXPECT_EQ(s.getInt("nextAd"), 3);
    EXPECT_TRUE(s.setInt("mute", 1));
    SettingsStore after(dir.path());
    EXPECT_EQ(after.getInt("nextAd"), 3);
    EXPECT_EQ(after.getInt("mute"), 1);
    EXPECT_FALSE(fs::exists(dir.path() / "settings.json.tmp"));
}
