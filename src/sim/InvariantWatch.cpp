#include "sim/InvariantWatch.hpp"

#include "engine/Engine.hpp"
#include "scenes/LoadedTable.hpp"

#include <iostream>

namespace zarvo::sim {

InvariantWatch::InvariantWatch(const platform::Engine& engine, LoadedTable& table)
    : engine_(engine), table_(table) {}

std::optional<std::string> InvariantWatch::afterFrame() {
    const TableView* view = table_.view();
    if (!view) {
        return std::nullopt;
    }
    return view->brokenRule(engine_.frameCount());
}

int brokenRuleExit(const std::string& violation) {
    std::cerr << "zarvo: the table broke a rule at " << violation << '\n';
    return 3;
}

} // namespace zarvo::sim
