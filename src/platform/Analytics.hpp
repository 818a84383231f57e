#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Stand-in for the analytics service: each event becomes one JSON line appended to
// analytics.jsonl in the preference folder. A torn last line (the app killed mid-append) is
// closed before the next event, so one bad line never spoils the ones after it.
class Analytics {
public:
    explicit Analytics(std::filesystem::path folder);

    void logEvent(std::string_view name);
    const std::vector<std::string>& events() const { return events_; }
    const std::filesystem::path& file() const { return file_; }

    // Reads the event names back from a file, skipping lines that do not parse.
    static std::vector<std::string> readEvents(const std::filesystem::path& file);

private:
    std::filesystem::path folder_;
    std::filesystem::path file_;
    std::vector<std::string> events_;
    bool warned_ = false;
};

} // namespace platform
