#pragma once

#include "system/FileReplace.hpp"
#include "system/StoreChange.hpp"

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// The player's settings: named integers, an absent key reads 0. Kept in settings.json in the
// preference folder as an object of names to integers, e.g. {"mute": 1, "nextAd": 3}.
//
// Every write replaces the file atomically (a temporary file of its own, fsync, rename, fsync
// of the folder), so a crash, and any reader, finds either the old or the new file whole.
// Two games may share the folder: a write takes an advisory lock (settings.lock), reads the
// file again and applies this game's changes to what it holds (see StoreChange: a setting is
// its own key set, a statistic a count raised by one), so neither loses the other's. When the
// other game holds the lock the write waits for a later frame (retry), never holding a frame
// up; what still waits when the store goes is tried once more, for a bounded time.
//
// A file that is not a settings object, too large for one (moved aside unread), a folder or a
// FIFO in its place is moved aside to settings.json.bad (the ones before to .bad.1, .bad.2) and
// read as empty; a value that is not an int reads as absent. A symbolic link in its place is
// neither followed nor replaced: the settings are then kept for this run only, with a warning,
// as they are without a folder.
//
// Another file name gives another store of the same kind, with its own .bad files and lock (the
// statistics keep theirs in statistics.json).
class SettingsStore {
public:
    using Values = StoreValues;

    // A settings file is two keys; anything this large is not one.
    static constexpr std::size_t kMaxFileBytes = 64 * 1024;
    // A write that found the lock taken is tried again this many frames later.
    static constexpr int kRetryFrames = 6;
    // How long the last try, when the store goes, waits for another game's lock.
    static constexpr std::chrono::milliseconds kLastWait{500};

    // `folder` empty: there is nowhere to keep them, the settings live for this run only.
    // `sync` none: a folder nobody keeps, written without flushes to the disk.
    explicit SettingsStore(std::filesystem::path folder, std::string fileName = "settings.json",
                           Sync sync = Sync::durable);
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;
    ~SettingsStore();

    int getInt(std::string_view key) const;
    bool hasKey(std::string_view key) const;
    // Stores the value and writes the file. Returns false when the file could not be written
    // (the value is still kept for this run, and goes with the next write that succeeds). A
    // run of failing writes is reported once. A write waiting for another game's lock is no
    // failure: it goes at a later frame.
    bool setInt(std::string_view key, int value);
    // Stores all the values and writes the file once (nothing to write: no write).
    bool setInts(const Values& values);
    // Applies the changes here at once and to the file's values when it is written, in one
    // write; returns as setInt does.
    bool apply(const StoreChanges& changes);

    // Called once a frame: a write that waits for the lock is tried again every kRetryFrames.
    void retry();
    // Changes wait for another game's lock.
    bool waiting() const { return waiting_; }

    // Whether writes go to a file at all.
    bool persistent() const { return persistent_; }
    const std::filesystem::path& file() const { return file_; }
    const Values& values() const { return values_; }
    // How many writes reached the disk: the browser flushes its storage after each one.
    int writeCount() const { return writes_; }

    // Parses settings text; returns false when it is not a settings object.
    static bool parse(std::string_view text, Values& out);

private:
    enum class Found { values, nothing, link };

    void load();
    bool save(std::chrono::milliseconds wait = std::chrono::milliseconds(0));
    // Reads the file into `out`. A file that cannot be read as settings is moved aside (and
    // `nothing` found); `whatNow` ends the warning about it.
    Found read(Values& out, std::string_view whatNow);
    void clearTemporaryFiles() const;
    void stopWriting();
    void writeFailed(const std::string& why);

    void warn(const std::string& text) const;
    std::filesystem::path lockPath() const;

    std::filesystem::path folder_;
    std::string fileName_;
    std::filesystem::path file_;
    Sync sync_;
    Values stored_;        // what the file held when last read or written
    StoreChanges pending_; // this game's changes since the last write that reached the file
    Values values_;        // stored_ with pending_ applied: what the game sees
    bool persistent_;
    bool failing_ = false; // the last write failed and was reported
    bool waiting_ = false; // the last write found the lock taken
    int retryIn_ = 0;      // frames until the next try while waiting
    int writes_ = 0;
};

} // namespace platform
