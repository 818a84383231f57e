#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace platform {

// The player's settings: named integers, an absent key reads 0. Kept in settings.json in the
// preference folder as an object of names to integers, e.g. {"mute": 1, "nextAd": 3}.
//
// Every write replaces the file atomically (a temporary file of its own, fsync, rename, fsync
// of the folder), so a crash, and any reader, finds either the old or the new file whole.
// Two games may share the folder: a write takes an advisory lock (settings.lock), reads the
// file again and changes only the keys this game set, so neither loses the other's changes.
//
// A file that is not a settings object, too large for one (moved aside unread), a folder or a
// FIFO in its place is moved aside to settings.json.bad and read as empty; a value that is not
// an int reads as absent. A symbolic link in its place is neither followed nor replaced: the
// settings are then kept for this run only, with a warning, as they are without a folder.
//
// Another file name gives another store of the same kind, with its own .bad file and lock (the
// statistics keep theirs in statistics.json).
class SettingsStore {
public:
    using Values = std::map<std::string, int, std::less<>>;

    // A settings file is two keys; anything this large is not one.
    static constexpr std::size_t kMaxFileBytes = 64 * 1024;

    // `folder` empty: there is nowhere to keep them, the settings live for this run only.
    explicit SettingsStore(std::filesystem::path folder, std::string fileName = "settings.json");

    int getInt(std::string_view key) const;
    bool hasKey(std::string_view key) const;
    // Stores the value and writes the file. Returns false when the file could not be written
    // (the value is still kept for this run, and goes with the next write that succeeds). A
    // run of failing writes is reported once.
    bool setInt(std::string_view key, int value);
    // Stores all the values and writes the file once (nothing to write: no write).
    bool setInts(const Values& values);

    // Reads the file again, for what another writer put there since (a browser's other tab);
    // this game's changes not yet written stay on top.
    void reload();

    // Whether writes go to a file at all.
    bool persistent() const { return persistent_; }
    const std::filesystem::path& file() const { return file_; }
    const Values& values() const { return values_; }
    // How many writes reached the disk: the browser flushes its storage after each one.
    int writeCount() const { return writes_; }

    // Parses settings text; returns false when it is not a settings object.
    static bool parse(std::string_view text, Values& out);
    // The settings text of `values`, as the file holds it.
    static std::string format(const Values& values);

private:
    enum class Found { values, nothing, link };

    void load();
    bool save();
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
    Values values_;
    Values unsaved_; // set since the last write that reached the file
    bool persistent_;
    bool failing_ = false; // the last write failed and was reported
    int writes_ = 0;
};

} // namespace platform
