#pragma once

#include "sim/MatchReport.hpp"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string_view>

namespace zarvo::sim {

class Simulation;

// The report file of a simulated run (--report), written match by match as each one ends.
// Opened before the first match, so that a file that cannot be written is known at once and
// not after hours of play.
class ReportFile {
public:
    // An empty path asks for no report. False, with one line on stderr, when the file cannot be
    // opened for writing.
    bool open(const std::filesystem::path& file, std::uint32_t seed);
    // Every match the simulation ends from now on goes into the file.
    void follow(Simulation& simulation);
    // Writes the summary and closes the file; false, with one line on stderr, when the report
    // could not be written whole. `stoppedBy` names the signal that stopped the run, if any.
    bool finish(std::string_view stoppedBy = {});

private:
    bool failed() const;

    std::filesystem::path path_;
    std::ofstream out_;
    std::optional<ReportWriter> writer_;
};

} // namespace zarvo::sim
