/*
 * Steps shared by the different runs: storing the level, starting a recording and folding its
 * outcome into the exit code. A null recorder means that none was asked for, and the code then
 * passes through unchanged.
 */
#include "app/Runs.hpp"

#include "engine/Engine.hpp"
#include "screens/OpponentLevels.hpp"

#include <iostream>

namespace zarvo::app {

void chooseLevel(const Options& options, platform::Engine& engine) {
    if (options.level) {
        engine.settings().setInt(keys::kLevel, *options.level);
    }
}

std::unique_ptr<replay::Recorder> startRecording(const Options& options, platform::Engine& engine,
                                                 const std::string& scene) {
    if (options.record.empty()) {
        return nullptr;
    }
    return std::make_unique<replay::Recorder>(engine, options.record, options.seed, scene);
}

int finishRecording(std::unique_ptr<replay::Recorder>& recorder, const Options& options, int code) {
    if (recorder && !recorder->finish()) {
        std::cerr << "zarvo: cannot write the whole recording to " << options.record << ": "
                  << recorder->failure() << '\n';
        // A failed recording spoils a success but does not hide an earlier result: 0 becomes 1,
        // while 3 stays 3.
        return code == 0 ? 1 : code;
    }
    return code;
}

} // namespace zarvo::app
