#pragma once

#include "app/CommandLine.hpp"
#include "platform/sdl/SdlGame.hpp"

#include <string>

namespace zarvo::app {

// The two ways to run the game; both return the exit code and let asset and display errors
// through to main, which reports them.
int runWindowed(const Options& options, const std::string& assetDir);
// The window, the data folder (created) and the run's limits that the command line asks for.
platform::sdl::SdlGameOptions windowOptions(const Options& options, const std::string& assetDir);
int runHeadless(const Options& options, const std::string& assetDir);
// Simulated matches (--simulate), headless or in the window; src/sim/ holds the simulator.
int runSimulation(const Options& options, const std::string& assetDir);

} // namespace zarvo::app
