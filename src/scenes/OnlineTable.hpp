#pragma once

#include <functional>
#include <string>

namespace platform {
class Engine;
class Scene;
} // namespace platform

namespace zarvo {

inline constexpr const char* kOpponentName = "Opponent";

// Who plays the online table on this device. Both devices build the same table, dealt and run
// alike; only what each shows differs: its own seat's row at the bottom, reading upright, the
// opponent's at the top.
struct OnlineSeats {
    // 0: the seat dealt first; 1: the other.
    int localSeat = 0;
    // The opponent's name as that device gave it, or this when it gave none.
    std::string opponentName = kOpponentName;
    // Told of a tap of this device's seat on its own row or stack (key 0..4 a slot, 5 the
    // stack); the table itself changes only when the match applies the tap. Unset: the table
    // takes no taps from this device's screen at all (the relay's witness, the bots).
    std::function<void(int key)> tapped;
    // "Play again" on the result screen, and leaving (the menu button, Back).
    std::function<void()> playAgain;
    std::function<void()> leaving;
    // The line to show when the match stopped for a reason of the network ("Your opponent
    // left"); empty while all is well. With it the table offers the way back to the menu.
    std::function<std::string()> stopLine;
};

// Registers the online table with the engine; `seats` lives as long as the engine may load it.
void registerOnlineTable(platform::Engine& engine, const OnlineSeats& seats);
void buildOnlineTable(platform::Scene& scene, const OnlineSeats& seats);

} // namespace zarvo
