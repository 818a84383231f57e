#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform {
class Engine;
}

namespace zarvo {
class LoadedTable;
class TableView;
} // namespace zarvo

namespace zarvo::sim {

// Checks the table's rules after every frame of whichever table is loaded (none on the menu).
// Cheap enough to leave on: the simulator always runs it, `--check-invariants` adds it to play.
class InvariantWatch {
public:
    InvariantWatch(const platform::Engine& engine, LoadedTable& table);

    // The first broken rule, naming the card and the frame; nothing while all is well.
    std::optional<std::string> afterFrame();

private:
    const platform::Engine& engine_;
    LoadedTable& table_;
    // The table and the frame the last call saw.
    const TableView* watched_ = nullptr;
    std::uint64_t frame_ = 0;
};

// Says which rule broke, on stderr, and gives the exit code for it: 3.
int brokenRuleExit(const std::string& violation);

} // namespace zarvo::sim
