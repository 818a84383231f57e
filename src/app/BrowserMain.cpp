// Zarvo's entry point in a browser. The page passes its address's query as the command line
// (index.html?seed=7&scene=MultiPlayer becomes --seed 7 --scene MultiPlayer); the game starts
// in the canvas the page laid out, and main returns, leaving the frames to the browser.
#include "app/CommandLine.hpp"
#include "app/GameStatus.hpp"
#include "app/SceneCheck.hpp"

#include "cards/GameNames.hpp"
#include "engine/Assets.hpp"
#include "net/BrowserLink.hpp"
#include "net/OnlinePlay.hpp"
#include "scenes/LoadedTable.hpp"
#include "scenes/Scenes.hpp"
#include "screens/OpponentLevels.hpp"
#include "sdl/BrowserLoop.hpp"
#include "sdl/BrowserStorage.hpp"
#include "sdl/SdlGame.hpp"
#include "sdl/SdlMain.hpp"
#include "sim/InvariantWatch.hpp"
#include "sim/Simulation.hpp"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cmath>
#include <exception>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

namespace {

using namespace zarvo::app;

// The page's file system holds the assets where the packager put them.
constexpr const char* kAssetDir = "/assets";

EM_JS(void, showFailure, (const char* message), {
    if (Module.zarvoFailed) {
        Module.zarvoFailed(UTF8ToString(message));
    }
});

// What a page can ask for; files, windows and headless runs are the desktop's.
const char* refusedInBrowser(const Options& o) {
    if (o.headless || o.offscreen || !o.replay.empty() || !o.record.empty() || !o.report.empty() ||
        !o.screenshot.empty() || !o.dataDir.empty() || !o.assetDir.empty() || o.fullscreen ||
        o.frames || o.seconds || !o.status.empty()) {
        return "a page takes only scene, seed, level, ads, simulate, mode, storm, "
               "check-invariants, timing, online, room and name";
    }
    return nullptr;
}

// Everything one page's game is made of; it lives as long as the page.
struct BrowserGame {
    explicit BrowserGame(platform::sdl::SdlGameOptions options)
        : sdl(std::move(options)), table(sdl.engine()) {}

    platform::sdl::SdlGame sdl;
    zarvo::LoadedTable table;
    std::optional<zarvo::sim::Simulation> simulation;
    std::optional<zarvo::sim::InvariantWatch> watch;
    std::optional<zarvo::net::OnlinePlay> online;
    std::string status;
};

// The page's own address without its query: a friend's link to a room adds one.
std::string pageLink() {
    return emscripten_run_script_string("location.origin + location.pathname");
}

BrowserGame* game = nullptr;

// Says on the page and in the console why the game cannot go on; the exit code it means.
int tellFailure(const std::exception& e) {
    if (dynamic_cast<const platform::AssetError*>(&e)) {
        const std::string message = std::string("cannot load asset ") + e.what();
        std::cerr << "zarvo: " << message << '\n';
        showFailure(message.c_str());
        return 2;
    }
    std::cerr << "zarvo: " << e.what() << '\n';
    showFailure(e.what());
    return 1;
}

int start(const Options& options) {
    platform::sdl::SdlGameOptions o;
    double width = 0.0;
    double height = 0.0;
    emscripten_get_element_css_size("#canvas", &width, &height);
    o.video.window = {std::max(64, static_cast<int>(std::lround(width))),
                      std::max(64, static_cast<int>(std::lround(height)))};
    o.video.highDpi = true;
    o.assetDir = kAssetDir;
    o.dataDir = platform::sdl::kBrowserDataDir;
    o.seed = options.seed;
    o.timing = options.timing;
    o.localAds = options.ads == "local";
    o.soundAfterFirstFrame = false; // the page's loop starts it (BrowserLoop.hpp)
    game = new BrowserGame(std::move(o));
    platform::Engine& engine = game->sdl.engine();
    std::string firstScene;
    // The page's storage takes this game's changes from the stores' journals, from the first
    // one on: the level of the address, the menu's first "nextAd" (BrowserStorage.hpp).
    engine.settings().keepJournal();
    engine.statistics().keepJournal();
    zarvo::registerScenes(engine);
    if (options.level) {
        engine.settings().setInt(zarvo::keys::kLevel, *options.level);
    }
    if (!options.online.empty()) {
        // ?online=ws://HOST:PORT: the relay; with &room=CODE that room is joined at once; with
        // &simulate=1 a simulated person plays this page's seat (the tests of two devices).
        game->online.emplace(
            engine, zarvo::net::openBrowserLink, options.online, options.room,
            [] { return emscripten_get_now(); }, options.name);
        const std::string link = pageLink() + "?online=" + options.online + "&room=";
        game->online->howToJoin = [link](const std::string& room) {
            return "Send your friend the link " + link + room;
        };
        if (options.simulate > 0) {
            game->online->playBySimulatedPerson(options.seed);
        }
        game->sdl.runEngine = [](double delta) { game->online->runFrame(delta); };
        engine.sceneManager().loadNow(zarvo::kOnlineRoom);
    } else if (options.simulate > 0) {
        game->simulation.emplace(engine, options.simulate, options.seed,
                                 options.mode == "multi" ? zarvo::sim::Mode::Multi
                                                         : zarvo::sim::Mode::Single,
                                 options.storm);
        game->simulation->begin();
        game->sdl.watcherPlays = true; // the bots tap on frames of their own
    } else {
        if (!sceneExists(engine, options.scene)) {
            return 2;
        }
        // Built in a task of its own, the browser's first frame: the start-up is two shorter
        // tasks instead of one long one.
        firstScene = options.scene;
    }
    if (options.checkInvariants) {
        game->watch.emplace(engine, game->table);
    }
    game->sdl.afterFrame = [] {
        if (game->simulation) {
            game->simulation->afterFrame();
        }
        if (game->watch) {
            if (auto violation = game->watch->afterFrame()) {
                std::cerr << "zarvo: " << *violation << '\n';
                game->watch.reset();
            }
        }
    };
    platform::sdl::runInBrowser(
        game->sdl,
        [firstScene] {
            if (firstScene.empty()) {
                return;
            }
            try {
                game->sdl.engine().sceneManager().loadNow(firstScene);
            } catch (const std::exception& e) {
                tellFailure(e);
                emscripten_cancel_main_loop(); // nothing to show
            }
        },
        [](const std::exception& e) { tellFailure(e); });
    return 0;
}

} // namespace

// The test hook: the game's status as JSON (see GameStatus.hpp); valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* zarvo_status() {
    if (!game) {
        return "{}";
    }
    const auto& presses = game->sdl.lastPresses();
    game->status = gameStatus(game->sdl.engine(), game->table.view(), presses.frame, presses.points,
                              presses.total, game->online ? game->online->client() : nullptr);
    return game->status.c_str();
}

int main(int argc, char* argv[]) {
    const auto parsed = parseCommandLine(argc, argv);
    if (const int* exitCode = std::get_if<int>(&parsed)) {
        showFailure("the page's address asks for something the game does not know");
        return *exitCode;
    }
    const Options& options = std::get<Options>(parsed);
    if (const char* refused = refusedInBrowser(options)) {
        std::cerr << "zarvo: " << refused << '\n';
        showFailure(refused);
        return 2;
    }
    try {
        return start(options);
    } catch (const std::exception& e) {
        return tellFailure(e);
    }
}
