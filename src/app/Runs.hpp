#pragma once

#include "app/CommandLine.hpp"
#include "replay/Recorder.hpp"
#include "sdl/SdlGame.hpp"
#include "system/StopSignals.hpp"

#include <memory>
#include <string>

namespace zarvo::app {

// The ways to run the game; all return the exit code and let asset and display errors
// through to main, which reports them. Each one stops after the frame under way when SIGINT,
// SIGTERM, SIGHUP or SIGQUIT comes, finishes what it writes, and exits with 128 and the
// signal's number.
int runWindowed(const Options& options, const std::string& assetDir);
// The window, the data folder (created) and the run's limits that the command line asks for.
platform::sdl::SdlGameOptions windowOptions(const Options& options, const std::string& assetDir);
int runHeadless(const Options& options, const std::string& assetDir);
// Simulated matches (--simulate), headless or in the window; src/sim/ holds the simulator.
int runSimulation(const Options& options, const std::string& assetDir);
// A bot in a seat of an online room (--online --headless --simulate N --room CODE|new): prints
// the room's code, and for each match the winner, the final match hash and the frames, then the
// relay's witnessed result. 0 when the matches ended (an opponent who left ends one too), 1 when
// the relay cannot be reached or refuses the room, 3 when the two devices disagreed.
int runOnlineBot(const Options& options, const std::string& assetDir);
// Online play in the window (--online ADDRESS): the room screen first, the menu with its
// "Online" button after; --room CODE offers that room to join.
int runOnlineWindowed(const Options& options, const std::string& assetDir);
// Plays a recording back (--replay): 0 when the game went the recorded way, 2 for a file it
// does not take, 3 at the first state that differs, 4 when the file is cut short and the game
// went the recorded way as far as it goes.
int runReplay(const Options& options, const std::string& assetDir);
// The exit code of --replay for a recording cut short.
inline constexpr int kReplayCutShort = 4;

// --level: the settings' choice of level, written before the first scene loads.
void chooseLevel(const Options& options, platform::Engine& engine);

// The recording that --record asks for, of a run about to start in `scene`: make it before the
// scene loads. Null without --record.
std::unique_ptr<replay::Recorder> startRecording(const Options& options, platform::Engine& engine,
                                                 const std::string& scene);
// Ends the recording; returns the exit code of a run that would otherwise end with `code`.
int finishRecording(std::unique_ptr<replay::Recorder>& recorder, const Options& options, int code);

} // namespace zarvo::app
