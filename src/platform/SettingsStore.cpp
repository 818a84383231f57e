/*
 * Keeps named integers in memory and mirrors them to a JSON file. The constructor loads the file
 * once, reads are then served from the map, and a setter changes the map before save() writes the
 * whole of it out again. Problems with the file are reported on stderr and never stop the store
 * from working in memory.
 */
#include "platform/SettingsStore.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iostream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unistd.h>

namespace platform {

namespace fs = std::filesystem;

namespace {

void warn(const std::string& text) {
    std::cerr << "zarvo: " << text << '\n';
}

// Writes all bytes and flushes them to the disk.
bool writeDurably(const fs::path& path, const std::string& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return false;
    }
    std::size_t done = 0;
    // write() may accept only part of the bytes, so the loop goes on from what is done; a call
    // interrupted by a signal is simply repeated.
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            ::close(fd);
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    // The descriptor is closed even when the sync failed, and both results count towards success.
    const bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
}

// Syncing the folder makes the rename itself durable, not just the file's contents. It is best
// effort: a failure is not reported.
void syncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

SettingsStore::SettingsStore(fs::path folder, std::string fileName)
    : folder_(std::move(folder)), fileName_(std::move(fileName)), file_(folder_ / fileName_) {
    load();
}

bool SettingsStore::parse(std::string_view text, std::map<std::string, int, std::less<>>& out) {
    const auto json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded() || !json.is_object()) {
        return false;
    }
    // Cleared only once the text is known to be an object, so a failed parse leaves the caller's
    // map untouched.
    out.clear();
    for (const auto& [key, value] : json.items()) {
        if (value.is_number_integer()) {
            const auto v = value.get<long long>();
            // Values outside int are left out rather than clamped: 2147483647 is kept, 2147483648
            // reads as absent. Fractions, strings and booleans do not reach this test.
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

void SettingsStore::load() {
    std::error_code ec;
    // No file yet is the normal first run: the map stays empty and nothing is warned about.
    if (!fs::exists(file_, ec)) {
        return;
    }
    std::ifstream in(file_, std::ios::binary);
    std::stringstream buffer;
    bool readable = false;
    // A folder can sit under this name too, so only a regular file is read; anything else is moved
    // aside below.
    if (in && fs::is_regular_file(file_, ec)) {
        buffer << in.rdbuf();
        readable = !in.bad();
    }
    if (readable && parse(buffer.str(), values_)) {
        return;
    }
    values_.clear();
    const fs::path aside = folder_ / (fileName_ + ".bad");
    // An older .bad entry is removed first, as a rename cannot replace a folder that still has
    // contents. The rename then overwrites ec, so only its own result decides the warning.
    fs::remove_all(aside, ec);
    fs::rename(file_, aside, ec);
    if (ec) {
        warn("cannot read " + file_.string() + " and cannot move it aside (" + ec.message() +
             "); starting with default settings");
    } else {
        warn("cannot read " + file_.string() + "; kept it as " + aside.string() +
             " and started with default settings");
    }
}

int SettingsStore::getInt(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? 0 : it->second;
}

bool SettingsStore::hasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

bool SettingsStore::setInt(std::string_view key, int value) {
    values_[std::string(key)] = value;
    return save();
}

// Merges into the stored values: keys not named here keep theirs.
bool SettingsStore::setInts(const std::map<std::string, int, std::less<>>& values) {
    if (values.empty()) {
        return true;
    }
    for (const auto& [key, value] : values) {
        values_.insert_or_assign(key, value);
    }
    return save();
}

bool SettingsStore::save() {
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [key, value] : values_) {
        json[key] = value;
    }
    const std::string bytes = json.dump() + "\n";
    std::error_code ec;
    fs::create_directories(folder_, ec);
    // The temporary file lies in the same folder as the target, because a rename is atomic only
    // within one file system.
    const fs::path temp = folder_ / (fileName_ + ".tmp");
    if (!writeDurably(temp, bytes)) {
        warn("cannot write " + temp.string() + ": " + std::strerror(errno));
        fs::remove(temp, ec);
        return false;
    }
    // If a folder squats on the file's name, the rename fails and the old state stays intact.
    fs::rename(temp, file_, ec);
    if (ec) {
        warn("cannot replace " + file_.string() + ": " + ec.message());
        fs::remove(temp, ec);
        return false;
    }
    syncFolder(folder_);
    // Reached only after the rename, so failed attempts are not counted.
    ++writes_;
    return true;
}

} // namespace platform
