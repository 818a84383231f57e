#pragma once

#include "engine/Math.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {
class Engine;
}

namespace zarvo {
class TableView;
}

namespace zarvo::net {
class OnlineClient;
}

namespace zarvo::app {

// The game as a test sees it, as one JSON object: the scene, the seed (--seed N deals the same
// cards again), the frame, the game clock, the state hash of recorded runs, the settings, the
// loaded table (null on the menu: whether the match runs, whether the centre is reshuffled, the
// pile tops' values, the cards left per seat near first, the winning seat, whether the result
// screen is up), what the last frame drew, the tap areas that take taps now (with the place that
// holds each card) and where fingers went down in frame `pressFrame`, the latest that handled
// any (and how many went down in all), the canvas's buttons that take clicks now (with their
// labels), and the online room and match as this device knows them (null when offline).
// `table` is the loaded scene's table, if it has one; `online` the device's online client.
// Screen positions are the game's pixels from the top-left. The desktop writes it with
// --status FILE when a run ends; a browser page reads it at any time through zarvo.status().
std::string gameStatus(platform::Engine& engine, const TableView* table, std::uint64_t pressFrame,
                       const std::vector<platform::Vec2>& presses, std::uint64_t pressesInAll,
                       const net::OnlineClient* online = nullptr);

} // namespace zarvo::app
