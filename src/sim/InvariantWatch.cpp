#include "sim/InvariantWatch.hpp"

#include "engine/Engine.hpp"
#include "scenes/LoadedTable.hpp"

#include <iostream>

namespace zarvo::sim {

InvariantWatch::InvariantWatch(const platform::Engine& engine, LoadedTable& table)
    : engine_(engine), table_(table) {}

std::optional<std::string> InvariantWatch::afterFrame() {
    const TableView* view = table_.view();
    const std::uint64_t frame = engine_.frameCount();
    const bool nextFrame = frame == frame_ + 1;
    frame_ = frame;
    if (!view) {
        watched_ = nullptr;
        return std::nullopt;
    }
    // Most frames of a match only carry flying and turning cards on: the light check does for
    // those, when it is the frame after the last one checked on the same table.
    const bool whole = view != watched_ || !nextFrame || engine_.lastFrameActed();
    watched_ = view;
    return whole ? view->brokenRule(frame) : view->brokenRuleAfterTweens(frame);
}

int brokenRuleExit(const std::string& violation) {
    std::cerr << "zarvo: the table broke a rule at " << violation << '\n';
    return 3;
}

} // namespace zarvo::sim
