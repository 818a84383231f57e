/*
 * Runs online play in a window, starting in the room scene. The window's loop drives everything
 * through two hooks: runEngine passes the time step to play.runFrame, and afterFrame turns a stop
 * signal into a quit, which makes run return. Both hooks refer to locals of this function, so they
 * are valid only while it runs.
 */
#include "app/Runs.hpp"

#include "cards/GameNames.hpp"
#include "net/BeastLink.hpp"
#include "net/OnlinePlay.hpp"
#include "scenes/Scenes.hpp"
#include "sdl/SdlGame.hpp"

#include <chrono>

namespace zarvo::app {

int runOnlineWindowed(const Options& options, const std::string& assetDir) {
    const platform::StopSignals stop; // before SDL starts, so that SDL leaves the signals to it
    platform::sdl::SdlGame sdl(windowOptions(options, assetDir));
    // Lets a signal wake a loop that sleeps on a still screen; otherwise afterFrame would not see
    // the stop until something else woke it.
    sdl.wakeWhenReadable(stop.wakeFd());
    registerScenes(sdl.engine());
    chooseLevel(options, sdl.engine());
    const auto started = std::chrono::steady_clock::now();
    net::OnlinePlay play(
        sdl.engine(), net::openBeastLink, options.online, options.room,
        [started] {
            return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() -
                                                             started)
                .count();
        },
        options.name);
    const std::string address = options.online;
    play.howToJoin = [address](const std::string& room) {
        return "On the other device: zarvo --online " + address + " --room " + room;
    };
    if (options.simulate > 0) {
        play.playBySimulatedPerson(options.seed);
    }
    sdl.runEngine = [&play](double delta) { play.runFrame(delta); };
    sdl.afterFrame = [&] {
        if (stop.requested()) {
            sdl.engine().application().quit();
        }
    };
    sdl.engine().sceneManager().loadNow(kOnlineRoom);
    sdl.run();
    return stop.requested() ? stop.reportStop(sdl.engine().frameCount()) : 0;
}

} // namespace zarvo::app
