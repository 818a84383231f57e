#pragma once

#include "net/MatchReplay.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace zarvo::net::testing {

// How the simulated link between the devices (through the relay) misbehaves.
struct LinkCase {
    const char* name = "";
    double roundTripMs = 20;
    // Each message's one-way time varies by up to this much either way.
    double jitterMs = 0;
    // A lost message is sent again a round trip and three messages later, as TCP's fast
    // retransmit does; what follows waits for it.
    double lossChance = 0;
    double duplicateChance = 0;
    // Messages may overtake one another (no order kept).
    bool reorder = false;
    // From this frame on, one seat's messages are held back this long, once.
    std::optional<std::int64_t> lateFrom;
    double lateMs = 0;
    // Seat 1's device loses its connection at this frame and rejoins from the relay's log.
    std::optional<std::int64_t> reconnectAt;
    double reconnectAfterMs = 0;
    // Seat 1's device stops sending at this frame, for good.
    std::optional<std::int64_t> silentFrom;
    // Seat 1's device deals from another seed: a fault the hashes must catch.
    bool wrongSeed = false;
};

// How one device's match ended.
struct DeviceEnd {
    bool ended = false;
    int winner = -1;
    std::uint64_t hash = 0;
    std::int64_t endFrame = -1;
    // The line the device shows when the network stopped its match; empty otherwise.
    std::string line;
    std::int64_t framesStepped = 0;
    // Display frames in which the match was due to move on and did not: the visible stalls.
    std::int64_t stalledTicks = 0;
};

struct SimulatedResult {
    DeviceEnd seats[2];
    MatchLog log;
    int delay = 0;
    // The loop ran out of its bound: a hang.
    bool hung = false;
};

// Two headless devices with a bot in each seat play one match over the simulated link, in
// display frames of 1/60 s of simulated time; the relay between them keeps the log and says
// "Your opponent left" when a device has been gone (or frozen) for 15 s.
SimulatedResult playSimulated(const LinkCase& link, std::uint32_t seed);

} // namespace zarvo::net::testing
