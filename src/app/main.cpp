// Zarvo's entry point: read the command line, find the assets, run the game in a window or
// headless, and turn every failure into one line and an exit code.
#include "app/AssetFolder.hpp"
#include "app/CommandLine.hpp"
#include "app/Runs.hpp"

#include "engine/Assets.hpp"
#include "replay/ReplayFile.hpp"
#include "sdl/Runtime.hpp"
#include "sdl/SdlMain.hpp"
#include "system/OutputFile.hpp"

#include <exception>
#include <iostream>

// The order of the tests decides which run wins when several options are given: replay, online,
// simulate, then a plain run. Online has to come before simulate because the online bot takes its
// number of matches from the same option; the other way round, asking for three online matches
// would start a local simulation.
int main(int argc, char* argv[]) {
    using namespace zarvo::app;
    const auto parsed = parseCommandLine(argc, argv);
    // The parser yields either options or an exit code, so std::get below is reached only when
    // options are there.
    if (const int* exitCode = std::get_if<int>(&parsed)) {
        return *exitCode;
    }
    const Options& options = std::get<Options>(parsed);
    const AssetFolder assets = findAssetFolder(options.assetDir);
    if (!assets.path) {
        std::cerr << "zarvo: cannot find the game's assets (looked in " << assets.looked
                  << "); pass --asset-dir DIR\n";
        return 2;
    }
    // Handlers are tried from the top, so the particular errors, which give 2, must stay above
    // std::exception, which gives 1 and would otherwise catch those derived from it.
    try {
        if (!options.replay.empty()) {
            return runReplay(options, *assets.path);
        }
        if (!options.online.empty()) {
            return options.headless ? runOnlineBot(options, *assets.path)
                                    : runOnlineWindowed(options, *assets.path);
        }
        if (options.simulate > 0) {
            return runSimulation(options, *assets.path);
        }
        return options.headless ? runHeadless(options, *assets.path)
                                : runWindowed(options, *assets.path);
    } catch (const platform::AssetError& e) {
        std::cerr << "zarvo: cannot load asset " << e.what() << '\n';
        return 2;
    } catch (const zarvo::replay::ReplayFileError& e) {
        std::cerr << "zarvo: " << e.what() << '\n';
        return 2;
    } catch (const platform::FileRefused& e) {
        std::cerr << "zarvo: " << e.what() << '\n';
        return 2;
    } catch (const platform::sdl::NoDisplayError& e) {
        std::cerr << "zarvo: " << e.what() << '\n';
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "zarvo: " << e.what() << '\n';
        return 1;
    }
}
