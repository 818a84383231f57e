#pragma once

#include "sim/MatchReport.hpp"

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

// The report file's text for these matches, as a simulated run writes it.
inline std::string reportText(std::uint32_t seed,
                              const std::vector<zarvo::sim::MatchReport>& matches) {
    std::ostringstream out;
    zarvo::sim::ReportWriter writer(out, seed);
    for (const zarvo::sim::MatchReport& m : matches) {
        writer.add(m);
    }
    writer.finish();
    return out.str();
}
