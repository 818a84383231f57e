#pragma once

#include <functional>
#include <string>

namespace platform {
class Engine;
class Scene;
} // namespace platform

namespace zarvo {

// Where the online room screen stands, as the device's online play tells it.
struct RoomStatus {
    enum class Phase {
        // Nothing asked yet: make a room, or join the one named.
        Choosing,
        // Asked the relay; no answer yet.
        Asking,
        // In a room, waiting for the other seat.
        Waiting,
        // The room was refused or the relay cannot be reached: `line` says why.
        Refused,
    };
    Phase phase = Phase::Choosing;
    std::string room;
    std::string line;
};

// Online play's way in, given when the game knows a relay (zarvo --online ADDRESS, the page's
// own): the menu gains an "Online" button, which opens the room screen.
struct OnlineEntry {
    // A room to join that the command line or the page's link (?room=CODE) named; else empty.
    std::string knownRoom;
    std::function<void()> create;
    std::function<void(const std::string& room)> join;
    // Cancel on the room screen (and Back): out of the room, back to the menu.
    std::function<void()> cancel;
    std::function<RoomStatus()> status;
    // How a friend joins this room, shown under its code.
    std::function<std::string(const std::string& room)> howToJoin;
};

// Registers the room screen and the main menu with its "Online" button; `entry` lives as long as
// the engine may load them.
void registerOnlineEntry(platform::Engine& engine, const OnlineEntry& entry);

} // namespace zarvo
