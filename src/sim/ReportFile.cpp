/*
 * Carries a run's match reports to a file: open() sets up the output and a writer over its stream,
 * follow() has the simulation hand its reports to that writer, and finish() ends both. Without a
 * writer, follow() and finish() do nothing, so a run that wants no report needs no special case.
 * The listener keeps this object's address, so the object must stay in place while matches can
 * still end.
 */
#include "sim/ReportFile.hpp"

#include "sim/Simulation.hpp"

#include <iostream>

namespace zarvo::sim {

int ReportFile::open(const std::filesystem::path& file, std::uint32_t seed) {
    if (file.empty()) {
        return 0;
    }
    path_ = file;
    out_.emplace(file);
    // Tested before the general failure, because this case has its own exit code.
    if (out_->notRegular()) {
        std::cerr << "zarvo: cannot write the report to " << path_.string() << ": it "
                  << out_->reason() << '\n';
        return 2;
    }
    if (!*out_) {
        std::cerr << "zarvo: cannot write the report to " << path_.string() << ": "
                  << out_->reason() << '\n';
        return 1;
    }
    writer_.emplace(out_->stream(), seed);
    // The opening reaches the file now: a full disk stops the run before the first match.
    if (!out_->flush()) {
        failed();
        return 1;
    }
    return 0;
}

void ReportFile::follow(Simulation& simulation) {
    if (writer_) {
        simulation.onReport([this](const MatchReport& match) { writer_->add(match); });
    }
}

bool ReportFile::finish(std::string_view stoppedBy) {
    if (!writer_) {
        return true;
    }
    const bool written = writer_->finish(stoppedBy);
    writer_.reset();
    // close() stands first so that the file is closed even when the summary failed.
    if (!out_->close() || !written) {
        return failed();
    }
    return true;
}

bool ReportFile::failed() const {
    std::cerr << "zarvo: cannot write the report to " << path_.string() << ": " << out_->reason()
              << '\n';
    return false;
}

} // namespace zarvo::sim
