#pragma once

#include "headless/HeadlessGame.hpp"
#include "replay/ReplayFile.hpp"
#include "scenes/LoadedTable.hpp"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace platform {
class Engine;
}

namespace zarvo::replay {

// A headless game set up as the recorded run was: its seed, its screen, a fresh data folder.
platform::headless::HeadlessOptions headlessOptionsFor(const Recording& recording,
                                                       const std::filesystem::path& assetDir);

// Plays a recording back into an engine made with its seed and screen, whose scenes are
// registered: each frame gets the recorded inputs and delta, and the state is compared with
// the recorded hash wherever there is one.
class ReplayDriver {
public:
    // Loads the start scene with the recorded settings, written in one go. Throws
    // ReplayFileError when the game has no such scene.
    ReplayDriver(platform::Engine& engine, const Recording& recording);

    // Runs the next frame; false once the recording is over or the game went another way.
    bool step();
    void runToEnd() {
        while (step()) {
        }
    }

    // Where the game first went another way than recorded: the second, the frame and the
    // hashes.
    const std::optional<std::string>& mismatch() const { return mismatch_; }
    std::uint64_t framesRun() const { return frame_; }
    int hashesMatched() const { return matched_; }

private:
    void check(std::uint64_t hash, const std::string& when);

    platform::Engine& engine_;
    const Recording& recording_;
    LoadedTable table_;
    std::size_t next_ = 0;
    std::uint64_t frame_ = 0;
    double delta_ = 0.0;
    int matched_ = 0;
    std::optional<std::string> mismatch_;
};

} // namespace zarvo::replay
