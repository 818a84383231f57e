#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace platform {

// The player's settings: named integers, an absent key reads 0. Kept in settings.json in the
// preference folder as an object of names to integers, e.g. {"mute": 1, "nextAd": 3}.
// Every write replaces the file atomically (temp file, fsync, rename, fsync of the folder), so a
// crash leaves either the old or the new file. A file that is not a settings object is moved
// aside to settings.json.bad and read as empty; a value that is not an int reads as absent.
// Another file name gives another store of the same kind (the statistics keep their own).
class SettingsStore {
public:
    explicit SettingsStore(std::filesystem::path folder, std::string fileName = "settings.json");

    int getInt(std::string_view key) const;
    bool hasKey(std::string_view key) const;
    // Stores the value and writes the file. Returns false when the file could not be written
    // (the value is still kept for this run).
    bool setInt(std::string_view key, int value);
    // Stores all the values and writes the file once (nothing to write: no write).
    bool setInts(const std::map<std::string, int, std::less<>>& values);

    const std::filesystem::path& file() const { return file_; }
    const std::map<std::string, int, std::less<>>& values() const { return values_; }
    // How many writes reached the disk; tests use it to see that only writers write.
    int writeCount() const { return writes_; }

    // Parses settings text; returns false when it is not a settings object.
    static bool parse(std::string_view text, std::map<std::string, int, std::less<>>& out);

private:
    void load();
    bool save();

    std::filesystem::path folder_;
    std::string fileName_;
    std::filesystem::path file_;
    std::map<std::string, int, std::less<>> values_;
    int writes_ = 0;
};

} // namespace platform
