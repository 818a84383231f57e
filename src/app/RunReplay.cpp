/*
 * Plays a recording back in a headless game and reports whether it went the same way. The
 * recording is read first because the game's own options are made from it; the driver then steps
 * the engine until it is done or a stop signal comes. What happened is judged in a fixed order: a
 * mismatch, a stop, a recording cut short, and last a full match.
 */
#include "app/Runs.hpp"

#include "headless/HeadlessGame.hpp"
#include "replay/ReplayDriver.hpp"
#include "replay/ReplayFile.hpp"
#include "scenes/Scenes.hpp"

#include <iostream>

namespace zarvo::app {

int runReplay(const Options& options, const std::string& assetDir) {
    const platform::StopSignals stop;
    const replay::Recording recording = replay::readRecording(options.replay);
    platform::headless::HeadlessGame game(replay::headlessOptionsFor(recording, assetDir));
    registerScenes(game.engine());
    replay::ReplayDriver driver(game.engine(), recording);
    // The signal is tested before the step, so no further frame is run once it has been seen.
    while (!stop.requested() && driver.step()) {
    }
    // A difference already found outranks a signal: the run ends with 3 even if it was also
    // interrupted.
    if (driver.mismatch()) {
        std::cerr << "zarvo: replay " << options.replay << ": " << *driver.mismatch() << '\n';
        return 3;
    }
    if (stop.requested()) {
        return stop.reportStop(driver.framesRun(), "replaying " + options.replay + ": " +
                                                       std::to_string(driver.hashesMatched()) +
                                                       " state hashes matched so far");
    }
    // Interrupted replays have returned above, so this speaks only of a replay that the driver
    // itself ended.
    if (recording.cut) {
        // A cut recording ends on a hash: it was the same game that far, and no one knows how
        // it went on.
        std::cerr << "zarvo: replay " << options.replay << " is cut short after second "
                  << recording.events.back().second << " (frame " << driver.framesRun()
                  << "): the same game up to there, " << driver.hashesMatched()
                  << " state hashes matched; it has no 'end' line\n";
        return kReplayCutShort;
    }
    std::cout << "replay " << options.replay << ": the same game, " << driver.framesRun()
              << " frames, " << driver.hashesMatched() << " state hashes matched\n";
    return 0;
}

} // namespace zarvo::app
