// The stores' locks: another game holding one never holds this game up, and nothing at the
// lock's name can stop a store from being written for good.
#include "TempFolder.hpp"

#include "system/FileLock.hpp"
#include "system/SettingsStore.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using platform::SettingsStore;

// Another game's hold on a lock file.
class OtherGamesLock {
public:
    // An flock belongs to the open file, not to the process, so a second open in this same process
    // conflicts with the store's lock just as another game's would. LOCK_NB makes a taken lock
    // show up in held() instead of blocking the test.
    explicit OtherGamesLock(const fs::path& file)
        : fd_(::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
        held_ = fd_ && ::flock(fd_.get(), LOCK_EX | LOCK_NB) == 0;
    }
    // Tells whether the constructor got the lock; release() does not change it.
    bool held() const { return held_; }
    // Closing the descriptor is what drops the lock.
    void release() { fd_.reset(); }

private:
    platform::UniqueFd fd_;
    bool held_ = false;
};

TEST(FileLock, WhatCouldNeverBeLockedIsMovedAsideAndTheStoreWrites) {
    const struct {
        const char* what;
        void (*plant)(const fs::path& lock);
    } cases[] = {
        {"a folder", [](const fs::path& lock) { fs::create_directory(lock); }},
        {"a live link",
         [](const fs::path& lock) {
             std::ofstream(lock.parent_path() / "elsewhere") << "x";
             fs::create_symlink("elsewhere", lock);
         }},
        {"a dangling link", [](const fs::path& lock) { fs::create_symlink("nowhere", lock); }},
        {"a FIFO", [](const fs::path& lock) { ::mkfifo(lock.c_str(), 0600); }},
    };
    for (const auto& c : cases) {
        TempFolder dir;
        const fs::path lock = dir.path() / "statistics.lock";
        c.plant(lock);
        // The capture spans the store's whole life, including what its destructor may print.
        testing::internal::CaptureStderr();
        {
            SettingsStore store(dir.path(), "statistics.json");
            EXPECT_TRUE(store.setInt("played", 1)) << c.what;
        }
        const std::string said = testing::internal::GetCapturedStderr();
        // A second store reads the value back from the folder, which proves it was written and not
        // just held in memory.
        EXPECT_EQ(SettingsStore(dir.path(), "statistics.json").getInt("played"), 1) << c.what;
        EXPECT_EQ(fs::symlink_status(lock).type(), fs::file_type::regular) << c.what;
        // symlink_status looks at the link itself; following it would report the moved dangling
        // link as not found.
        EXPECT_NE(fs::symlink_status(dir.path() / "statistics.lock.bad").type(),
                  fs::file_type::not_found)
            << c.what;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << c.what << ": " << said;
        EXPECT_NE(said.find(lock.string()), std::string::npos) << said;
    }
}

TEST(FileLock, ALockHeldByAnotherGameDefersTheWriteToALaterFrame) {
    TempFolder dir;
    SettingsStore store(dir.path(), "statistics.json");
    OtherGamesLock other(dir.path() / "statistics.lock");
    ASSERT_TRUE(other.held());
    EXPECT_TRUE(store.setInt("played", 1)); // waits: no failure, no frame held up
    EXPECT_TRUE(store.waiting());
    EXPECT_EQ(store.getInt("played"), 1); // the game sees its own record at once
    // Covers several retry intervals while the lock is held, so attempts that fail must leave the
    // value waiting and write nothing.
    for (int frame = 0; frame < 3 * SettingsStore::kRetryFrames; ++frame) {
        store.retry();
    }
    EXPECT_EQ(store.writeCount(), 0);
    other.release();
    // One full interval of retry() calls after the release has to be enough for the write.
    for (int frame = 0; frame < SettingsStore::kRetryFrames; ++frame) {
        store.retry();
    }
    EXPECT_FALSE(store.waiting());
    EXPECT_EQ(store.writeCount(), 1);
    EXPECT_EQ(SettingsStore(dir.path(), "statistics.json").getInt("played"), 1);
}

TEST(FileLock, WhatStillWaitsIsTriedOnceMoreAsTheStoreGoes) {
    TempFolder dir;
    {
        // In this half the lock is released by hand before the store goes, so the try made by the
        // store's destructor succeeds.
        OtherGamesLock other(dir.path() / "settings.lock");
        SettingsStore store(dir.path());
        store.setInt("mute", 1);
        other.release(); // let go before the game closes: the last try finds it free
    }
    EXPECT_EQ(SettingsStore(dir.path()).getInt("mute"), 1);
    // Now the lock lives outside the store's block and is still held when the store is destroyed.
    // The change to 0 is given up with a message, and the 1 written above stays on disk.
    OtherGamesLock other(dir.path() / "settings.lock");
    testing::internal::CaptureStderr();
    {
        SettingsStore store(dir.path());
        store.setInt("mute", 0); // held for good: the last try gives up, bounded, and says so
    }
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("stayed locked by another game process"), std::string::npos) << said;
    other.release();
    EXPECT_EQ(SettingsStore(dir.path()).getInt("mute"), 1);
}

// Every failure of the lock itself, as root too.
TEST(FileLock, ALockThatCannotBeTakenSaysWhy) {
    TempFolder dir;
    // The parent folder does not exist, so the open itself fails. busy stays false, which tells
    // this apart from a lock that is merely held and may come free.
    const auto missing = platform::lockFile(dir.path() / "no such folder" / "x.lock");
    EXPECT_FALSE(missing);
    EXPECT_FALSE(missing.busy);
    EXPECT_NE(missing.error.find("cannot open the lock"), std::string::npos) << missing.error;
    OtherGamesLock other(dir.path() / "x.lock");
    // Waits at most about ten milliseconds for the held lock, then returns with busy set.
    const auto busy = platform::lockFile(dir.path() / "x.lock", std::chrono::milliseconds(10));
    EXPECT_FALSE(busy);
    EXPECT_TRUE(busy.busy);
    EXPECT_NE(busy.error.find("stays locked by another game process"), std::string::npos);
    other.release();
    EXPECT_TRUE(platform::lockFile(dir.path() / "x.lock"));
}

// Opening a store on an unreadable file sets that file aside and starts with empty values. The
// newest is kept as .bad, and older ones as .bad.1 and .bad.2. After five rounds these hold 5, 4
// and 3, while 1 and 2 are gone.
TEST(SetAside, EachBrokenFileIsKeptAndOnlyTheOldestAreDropped) {
    TempFolder dir;
    for (int broken = 1; broken <= 5; ++broken) {
        dir.write("statistics.json", "broken " + std::to_string(broken));
        testing::internal::CaptureStderr();
        SettingsStore store(dir.path(), "statistics.json");
        testing::internal::GetCapturedStderr();
        // An absent key reads as 0, so nothing of the broken file was taken over.
        EXPECT_EQ(store.getInt("played"), 0);
    }
    EXPECT_EQ(dir.read("statistics.json.bad"), "broken 5");
    EXPECT_EQ(dir.read("statistics.json.bad.1"), "broken 4");
    EXPECT_EQ(dir.read("statistics.json.bad.2"), "broken 3");
    EXPECT_FALSE(fs::exists(dir.path() / "statistics.json.bad.3"));
}

} // namespace
