/*
 * Appends each event to a JSON-lines file, keeps its name in memory, and can read the names back
 * from such a file. Filesystem calls report through an error code, so they do not throw when the
 * folder cannot be used.
 */
#include "platform/Analytics.hpp"

#include <chrono>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

namespace platform {

namespace fs = std::filesystem;

Analytics::Analytics(fs::path folder)
    : folder_(std::move(folder)), file_(folder_ / "analytics.jsonl") {}

void Analytics::logEvent(std::string_view name) {
    events_.emplace_back(name);
    std::error_code ec;
    fs::create_directories(folder_, ec);
    bool needsNewline = false;
    // Seeking to the last byte needs a file that is not empty. If that byte is no newline, the
    // last line was cut short, and a newline goes out before the new event.
    if (fs::exists(file_, ec) && fs::file_size(file_, ec) > 0) {
        std::ifstream in(file_, std::ios::binary);
        in.seekg(-1, std::ios::end);
        needsNewline = in.get() != '\n';
    }
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::system_clock::now().time_since_epoch())
                        .count();
    const nlohmann::json line = {{"event", std::string(name)}, {"timeMs", ms}};
    std::ofstream out(file_, std::ios::binary | std::ios::app);
    if (needsNewline) {
        out << '\n';
    }
    out << line.dump() << '\n';
    out.flush();
    // Tested after the flush, when buffered write errors have surfaced; warned_ limits the message
    // to one for each object.
    if (!out && !warned_) {
        warned_ = true;
        std::cerr << "zarvo: analytics: cannot append to " << file_.string() << '\n';
    }
}

std::vector<std::string> Analytics::readEvents(const fs::path& file) {
    std::vector<std::string> names;
    std::ifstream in(file, std::ios::binary);
    std::string text;
    while (std::getline(in, text)) {
        const auto json = nlohmann::json::parse(text, nullptr, false);
        // A line that failed to parse is discarded and so not an object.
        if (json.is_object() && json.contains("event") && json["event"].is_string()) {
            names.push_back(json["event"].get<std::string>());
        }
    }
    return names;
}

} // namespace platform
