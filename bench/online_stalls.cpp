// Lockstep over simulated links: the share of frames a device waits for the other seat's input
// (a display frame in which the match was due to move on and did not), at round trips of 20, 80
// and 160 ms (jitter a quarter of it) with and without 2 % loss (a lost message comes again a
// round trip and three messages later, as TCP's fast retransmit does, and what follows waits),
// with the delay the relay's rule chooses from the median round trip; and the CPU time of the
// witness's replay of a whole match.
#include "SimulatedMatch.hpp"

#include "net/MatchReplay.hpp"

#include <chrono>
#include <cstdio>

int main() {
    using zarvo::net::testing::LinkCase;
    constexpr int kMatches = 6;
    std::printf("round trip  jitter  loss  delay  frames  stalled  stall rate   (both devices)\n");
    double replayMs = 0;
    int replays = 0;
    for (const double rtt : {20.0, 80.0, 160.0}) {
        for (const double loss : {0.0, 0.02}) {
            LinkCase link;
            link.name = "bench";
            link.roundTripMs = rtt;
            link.jitterMs = rtt / 4;
            link.lossChance = loss;
            long frames = 0;
            long stalled = 0;
            int delay = 0;
            for (int m = 0; m < kMatches; ++m) {
                const auto r = zarvo::net::testing::playSimulated(link, 100u + m);
                delay = r.delay;
                for (const auto& seat : r.seats) {
                    frames += seat.framesStepped;
                    stalled += seat.stalledTicks;
                }
                const auto start = std::chrono::steady_clock::now();
                zarvo::net::replayMatch(r.log, ZARVO_ASSET_DIR);
                replayMs += std::chrono::duration<double, std::milli>(
                                std::chrono::steady_clock::now() - start)
                                .count();
                ++replays;
            }
            std::printf("%6.0f ms  %4.0f ms  %3.0f %%  %5d  %6ld  %7ld  %8.3f %%\n", rtt,
                        link.jitterMs, loss * 100, delay, frames, stalled,
                        100.0 * static_cast<double>(stalled) / static_cast<double>(frames));
        }
    }
    std::printf("witness replay of a whole match: %.1f ms on average (%d matches)\n",
                replayMs / replays, replays);
    return 0;
}
