/*
 * Keeps named integers in memory and in one JSON file that several processes may change. A change
 * reaches values_ at once and is queued in pending_, while stored_ remembers what the file last
 * held. Saving takes the lock, reads the file again, replays pending_ on it and replaces the file;
 * only then is the queue emptied. A busy lock leaves the queue for retry, and a symbolic link in
 * the file's place ends writing for the run.
 */
#include "system/SettingsStore.hpp"

#include "system/FileLock.hpp"
#include "system/FileReplace.hpp"
#include "system/RegularFile.hpp"
#include "system/SetAside.hpp"

#include <algorithm>
#include <iostream>
#include <limits>
#include <nlohmann/json.hpp>

namespace platform {

namespace fs = std::filesystem;

// Starting from an explicit object matters for an empty map: it gives {} where a default json
// value would give null, which parse refuses.
std::string SettingsStore::format(const Values& values) {
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [key, value] : values) {
        json[key] = value;
    }
    return json.dump() + "\n";
}

// file_ is built from the members, not from the parameters, which are already moved from; this
// relies on folder_ and fileName_ being declared before it.
SettingsStore::SettingsStore(fs::path folder, std::string fileName, Sync sync)
    : folder_(std::move(folder)), fileName_(std::move(fileName)),
      file_(folder_.empty() ? fs::path() : folder_ / fileName_), sync_(sync),
      persistent_(!folder_.empty()) {
    if (persistent_) {
        load();
    }
}

SettingsStore::~SettingsStore() {
    if (!persistent_ || pending_.empty()) {
        return;
    }
    save(kLastWait);
    if (waiting_) {
        warn(lockPath().string() + " stayed locked by another game process; this game's last " +
             "changes were not written");
    }
}

bool SettingsStore::parse(std::string_view text, Values& out) {
    const auto json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded() || !json.is_object()) {
        return false;
    }
    // Cleared only once the text is accepted, so a refused text leaves the caller's values alone.
    out.clear();
    for (const auto& [key, value] : json.items()) {
        if (value.is_number_integer()) {
            const auto v = value.get<long long>();
            // A number outside int is skipped, not truncated: 2147483648 leaves its key absent, so
            // it reads 0.
            if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) {
                out[key] = static_cast<int>(v);
            }
        } else if (value.is_number_unsigned()) {
            const auto v = value.get<unsigned long long>();
            if (v <= static_cast<unsigned long long>(std::numeric_limits<int>::max())) {
                out[key] = static_cast<int>(v);
            }
        }
    }
    return true;
}

// Changes `out` only when it returns values. After nothing the caller's earlier contents stand,
// which save relies on.
SettingsStore::Found SettingsStore::read(Values& out, std::string_view whatNow) {
    const FileRead file = readRegularFile(file_, kMaxFileBytes, Links::refuse);
    if (file.fault == FileFault::missing) {
        return Found::nothing;
    }
    // Returned before the set-aside step, so the link stays where it is.
    if (file.fault == FileFault::link) {
        return Found::link;
    }
    Values parsed;
    if (file && parse(file.bytes, parsed)) {
        out = std::move(parsed);
        return Found::values;
    }
    const std::string why = file ? "is not a settings object" : file.reason;
    std::error_code ec;
    const fs::path aside = setAside(folder_, fileName_, ec);
    if (ec) {
        warn(file_.string() + " " + why + " and cannot be moved aside (" + ec.message() + "); " +
             std::string(whatNow));
    } else {
        warn(file_.string() + " " + why + "; kept it as " + aside.string() + " and " +
             std::string(whatNow));
    }
    return Found::nothing;
}

void SettingsStore::load() {
    // Under the lock nobody else is writing, so a broken file is not another game's new one,
    // and temporary files are what a killed writer left. A folder the game cannot write in is
    // still read.
    // Another game holding the lock is writing: its temporary file is left alone.
    const FileLockResult lock = lockFile(lockPath());
    if (read(stored_, "started with default settings") == Found::link) {
        stopWriting();
        return;
    }
    values_ = stored_;
    if (lock) {
        clearTemporaryFiles();
    }
}

void SettingsStore::journalStored(std::size_t count) {
    // The first `count` entries go and later ones stay: of three, a count of 2 leaves the third.
    // The min keeps a larger count from erasing past the end.
    journal_.erase(journal_.begin(), journal_.begin() + static_cast<std::ptrdiff_t>(
                                                            std::min(count, journal_.size())));
    if (!persistent_) {
        return;
    }
    Values fresh;
    if (read(fresh, "kept this game's settings") == Found::link) {
        stopWriting();
        return;
    }
    stored_ = std::move(fresh);
    // What this game changed after the stored ones was in the file it replaced.
    for (const StoreChange& change : journal_) {
        queueChange(pending_, change);
    }
    // Rebuilt from the file's values, so changes that came from elsewhere show here too.
    values_ = stored_;
    applyChanges(values_, pending_);
    if (!pending_.empty()) {
        save();
    }
}

void SettingsStore::clearTemporaryFiles() const {
    const std::string prefix = temporaryPrefix(fileName_);
    std::error_code ec;
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().filename().string().starts_with(prefix)) {
            // Has its own error code because the loop stops on ec: one file that cannot be removed
            // must not end the sweep.
            std::error_code ignored;
            fs::remove(it->path(), ignored); // a link is removed, never followed
        }
    }
}

void SettingsStore::stopWriting() {
    // From here save returns false at once and apply no longer queues for the file.
    persistent_ = false;
    pending_.clear(); // already in values_, and never written now
    warn(file_.string() + " is a symbolic link, which the game neither follows nor replaces; " +
         "settings are kept for this run only");
}

int SettingsStore::getInt(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? 0 : it->second;
}

bool SettingsStore::hasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

bool SettingsStore::setInt(std::string_view key, int value) {
    return apply({StoreChange::set(std::string(key), value)});
}

bool SettingsStore::setInts(const Values& values) {
    StoreChanges changes;
    for (const auto& [key, value] : values) {
        changes.push_back(StoreChange::set(key, value));
    }
    return apply(changes);
}

bool SettingsStore::apply(const StoreChanges& changes) {
    if (changes.empty()) {
        return true;
    }
    // Done before the write, so the game sees the new values even when save fails or has to wait.
    applyChanges(values_, changes);
    for (const StoreChange& change : changes) {
        // Kept for the file; a store without one would only pile them up, match after match.
        if (persistent_) {
            queueChange(pending_, change);
        }
        if (journaling_) {
            queueChange(journal_, change);
        }
    }
    return save();
}

void SettingsStore::retry() {
    // Counts down only while a write waits: with kRetryFrames at 6, the sixth call saves, and a
    // lock still busy starts the count again.
    if (waiting_ && --retryIn_ <= 0) {
        save();
    }
}

bool SettingsStore::save(std::chrono::milliseconds wait) {
    if (!persistent_) {
        return false;
    }
    std::error_code ec;
    fs::create_directories(folder_, ec);
    const FileLockResult lock = lockFile(lockPath(), wait);
    waiting_ = lock.busy;
    if (lock.busy) {
        retryIn_ = kRetryFrames;
        // Waiting is not a failure: pending_ is kept and retry tries again.
        return true;
    }
    if (!lock) {
        writeFailed(lock.error);
        return false;
    }
    // Another game may have written since: this game's changes go onto its file.
    Values merged = stored_;
    // When the file is gone or was moved aside, merged keeps stored_, and the write below rebuilds
    // the file from it.
    if (read(merged, "kept this game's settings") == Found::link) {
        stopWriting();
        return false;
    }
    // Replaying changes instead of writing values_ keeps both counts: if stored_ had 5, the other
    // game wrote 6 and this one queued an add of 1, the file gets 7.
    applyChanges(merged, pending_);
    const WriteResult written = replaceFile(folder_, fileName_, format(merged), sync_);
    if (!written.ok) {
        // pending_ is not cleared, so these changes go with the next write that succeeds.
        writeFailed(written.error);
        return false;
    }
    stored_ = merged;
    values_ = std::move(merged);
    pending_.clear();
    failing_ = false;
    ++writes_;
    return true;
}

void SettingsStore::warn(const std::string& text) const {
    // "settings: …" or "statistics: …": which of the stores it is.
    std::cerr << "zarvo: " << fs::path(fileName_).stem().string() << ": " << text << '\n';
}

fs::path SettingsStore::lockPath() const {
    // A separate file, since replacing the settings by rename would leave a lock on the old file.
    // The stem gives settings.lock for settings.json.
    return folder_ / (fs::path(fileName_).stem().string() + ".lock");
}

void SettingsStore::writeFailed(const std::string& why) {
    // Only the first failure of a run is reported; a successful save resets the flag.
    if (!failing_) {
        warn(why + "; settings are kept for this run until a write succeeds");
    }
    failing_ = true;
}

} // namespace platform
