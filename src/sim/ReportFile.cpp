/*
 * Ties a ReportWriter to a file on disk; with an empty path no writer exists, so follow() does
 * nothing and finish() succeeds.
 */
#include "sim/ReportFile.hpp"

#include "sim/Simulation.hpp"

#include <iostream>

namespace zarvo::sim {

bool ReportFile::open(const std::filesystem::path& file, std::uint32_t seed) {
    if (file.empty()) {
        return true;
    }
    path_ = file;
    out_.open(file);
    if (!out_) {
        return failed();
    }
    writer_.emplace(out_, seed);
    return true;
}

void ReportFile::follow(Simulation& simulation) {
    if (writer_) {
        // The listener holds this object's address and uses the writer, so no match may end after
        // finish().
        simulation.onReport([this](const MatchReport& match) { writer_->add(match); });
    }
}

bool ReportFile::finish(std::string_view stoppedBy) {
    if (!writer_) {
        return true;
    }
    const bool written = writer_->finish(stoppedBy);
    writer_.reset();
    out_.close();
    // Closing can still fail on buffered text, hence the second look at the stream.
    if (!written || !out_) {
        return failed();
    }
    return true;
}

bool ReportFile::failed() const {
    std::cerr << "zarvo: cannot write the report to " << path_ << '\n';
    return false;
}

} // namespace zarvo::sim
