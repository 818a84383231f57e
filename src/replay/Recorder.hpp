#pragma once

#include "engine/EngineObserver.hpp"
#include "replay/ReplayFile.hpp"
#include "scenes/LoadedTable.hpp"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace platform {
class Engine;
}

namespace zarvo::replay {

// Records a run into a replay file: the seed, the screen, the start scene and the settings, then
// every input with its frame, each change of the frames' delta, and a state hash every second.
// Make it before anything runs, then load the start scene: a scene's first step already writes
// settings and draws random numbers (the menu's, on a first launch), and a replay runs it again.
class Recorder final : public platform::EngineObserver {
public:
    // Throws ReplayFileError when the file cannot be created, std::logic_error when a scene has
    // been loaded already.
    Recorder(platform::Engine& engine, const std::filesystem::path& file, std::uint32_t seed,
             const std::string& startScene);
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;
    ~Recorder() override;

    // Writes the last line with the state as it is now; returns whether the file is whole, and
    // failure() says why not.
    bool finish();
    const std::string& failure() const { return writer_.failure(); }

    void backgroundChanged(std::uint64_t nextFrame, bool inBackground) override;
    void focusChanged(std::uint64_t nextFrame, bool focused) override;
    void screenChanged(std::uint64_t nextFrame, platform::Screen screen) override;
    void frameHandled(std::uint64_t frame, double delta,
                      const std::vector<platform::PointerEvent>& pointers, bool back) override;

private:
    // The background and the focus stop and restart the game between frames.
    void pauseChanged(const ReplayEvent& e);

    platform::Engine& engine_;
    LoadedTable table_;
    RecordingWriter writer_;
    // Written with the frame they come before: a change after the last frame is not part of
    // the run.
    std::vector<ReplayEvent> background_;
    // The window's changes of size, written with the frame that lays out for them.
    std::vector<ReplayEvent> screens_;
    // The state after the last frame, taken before a change of background altered it.
    std::uint64_t stateBeforeBackground_ = 0;
    double delta_ = -1.0;
    double seconds_ = 0.0;
    std::uint64_t hashedSecond_ = 0;
    std::uint64_t lastFrame_ = 0;
    bool finished_ = false;
};

} // namespace zarvo::replay
