#pragma once

#include "sim/MatchReport.hpp"
#include "system/OutputFile.hpp"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace zarvo::sim {

class Simulation;

// The report file of a simulated run (--report), written match by match as each one ends.
// Opened, and its opening written through to the file, before the first match, so that a file
// that cannot be written is known at once and not after hours of play. Only a regular file is
// written (see platform::OutputFile).
class ReportFile {
public:
    // An empty path asks for no report. 0 when the report is under way; otherwise, with one line
    // on stderr, the run's exit code: 2 for a FIFO, a device or a folder at the name, 1 for a
    // file that cannot be written.
    int open(const std::filesystem::path& file, std::uint32_t seed);
    // Every match the simulation ends from now on goes into the file.
    void follow(Simulation& simulation);
    // Writes the summary and closes the file; false, with one line on stderr, when the report
    // could not be written whole. `stoppedBy` names the signal that stopped the run, if any.
    bool finish(std::string_view stoppedBy = {});

private:
    bool failed() const;

    std::filesystem::path path_;
    std::optional<platform::OutputFile> out_;
    std::optional<ReportWriter> writer_;
};

} // namespace zarvo::sim
