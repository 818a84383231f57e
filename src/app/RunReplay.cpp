#include "app/Runs.hpp"

#include "platform/headless/HeadlessGame.hpp"
#include "replay/ReplayDriver.hpp"
#include "replay/ReplayFile.hpp"
#include "scenes/Scenes.hpp"

#include <iostream>

namespace zarvo::app {

std::unique_ptr<replay::Recorder> startRecording(const Options& options, platform::Engine& engine) {
    if (options.record.empty()) {
        return nullptr;
    }
    return std::make_unique<replay::Recorder>(engine, options.record, options.seed);
}

int finishRecording(std::unique_ptr<replay::Recorder>& recorder, const Options& options, int code) {
    if (recorder && !recorder->finish()) {
        std::cerr << "zarvo: cannot write the recording to " << options.record << '\n';
        return code == 0 ? 1 : code;
    }
    return code;
}

int runReplay(const Options& options, const std::string& assetDir) {
    const replay::Recording recording = replay::readRecording(options.replay);
    platform::headless::HeadlessGame game(replay::headlessOptionsFor(recording, assetDir));
    registerScenes(game.engine());
    replay::ReplayDriver driver(game.engine(), recording);
    driver.runToEnd();
    if (driver.mismatch()) {
        std::cerr << "zarvo: replay " << options.replay << ": " << *driver.mismatch() << '\n';
        return 3;
    }
    std::cout << "replay " << options.replay << ": the same game, " << driver.framesRun()
              << " frames, " << driver.hashesMatched() << " state hashes matched\n";
    return 0;
}

} // namespace zarvo::app
