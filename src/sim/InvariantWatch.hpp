#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace platform {
class Engine;
}

namespace zarvo::sim {

// Checks the table's rules after every frame of whichever table is loaded (none on the menu).
// Cheap enough to leave on: the simulator always runs it, `--check-invariants` adds it to play.
class InvariantWatch {
public:
    explicit InvariantWatch(platform::Engine& engine);
    ~InvariantWatch();

    // The first broken rule, naming the card and the frame; nothing while all is well.
    std::optional<std::string> afterFrame();

    // One table's rules, whichever the table.
    struct Rules;

private:
    platform::Engine& engine_;
    int loadsSeen_ = -1;
    std::unique_ptr<Rules> rules_;
};

// Says which rule broke, on stderr, and gives the exit code for it: 3.
int brokenRuleExit(const std::string& violation);

} // namespace zarvo::sim
