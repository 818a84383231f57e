#pragma once

#include "net/IntentBot.hpp"
#include "net/MessageLink.hpp"
#include "net/OnlineClient.hpp"
#include "scenes/OnlineEntry.hpp"
#include "scenes/OnlineTable.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {
class Engine;
}

namespace zarvo::net {

// Online play on a device with a screen: the menu's way in, the room screen, and each match on
// the online table, whose engine runs in fixed steps as lockstep allows while a match is under
// way and as usual otherwise.
class OnlinePlay {
public:
    // `address` is the relay's; `knownRoom` a room to join at once (or empty); `nowMs` a steady
    // clock in milliseconds. Registers the room screen, the table and the menu's button.
    // `playerName` is what the opponent's device shows for this one (empty: "Opponent").
    OnlinePlay(platform::Engine& engine, LinkOpener opener, std::string address,
               std::string knownRoom, std::function<double()> nowMs, std::string playerName = {});
    OnlinePlay(const OnlinePlay&) = delete;
    OnlinePlay& operator=(const OnlinePlay&) = delete;
    ~OnlinePlay();

    // How a friend reaches a room, as this platform says it (a command line, a link).
    std::function<std::string(const std::string& room)> howToJoin;

    // A simulated person takes this device's seat in every match (the page's ?simulate=
    // beside ?online=, for the tests of two devices): it taps by intents as the headless bot
    // does, from `seed`.
    void playBySimulatedPerson(std::uint32_t seed) { botSeed_ = seed; }

    // One display frame of `delta` seconds.
    void runFrame(double delta);

    // The room and its match as far as this device knows them; null before a room is asked for.
    const OnlineClient* client() const { return client_.get(); }

private:
    void open(const std::string& room);
    RoomStatus status() const;
    void letTheBotLook();
    // The line the table shows when the match stopped for a reason of the network.
    std::string stopLine() const;

    platform::Engine& engine_;
    LinkOpener opener_;
    std::string address_;
    std::function<double()> nowMs_;
    std::string playerName_;
    OnlineEntry entry_;
    OnlineSeats seats_;
    std::unique_ptr<OnlineClient> client_;
    std::optional<std::uint32_t> botSeed_;
    std::optional<IntentBot> bot_;
    int botsMatch_ = 0;
};

} // namespace zarvo::net
