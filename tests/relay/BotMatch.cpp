/*
 * Plays two bots against each other on one headless table and records their taps. Each turn of the
 * loop shows the bots the current view, files their taps under the frame they apply at, then steps
 * the table with those due now. The outcome comes from replaying the finished log, not from this
 * table.
 */
#include "relay/BotMatch.hpp"

#include "cards/GameNames.hpp"
#include "headless/HeadlessGame.hpp"
#include "net/IntentBot.hpp"
#include "net/MatchTable.hpp"
#include "scenes/Scenes.hpp"

#include <map>

BotMatch playBotMatch(std::uint32_t seed, int delay) {
    using namespace zarvo::net;
    platform::headless::HeadlessOptions options;
    options.assetDir = ZARVO_ASSET_DIR;
    options.seed = seed;
    platform::headless::HeadlessGame game(options);
    zarvo::registerScenes(game.engine());
    MatchTable table(game.engine(), seed, zarvo::kMultiPlayer);
    IntentBot bots[2] = {IntentBot(zarvo::Seat::Near, seed * 7 + 1),
                         IntentBot(zarvo::Seat::Far, seed * 7 + 2)};

    BotMatch match;
    match.log.seed = seed;
    match.log.delay = delay;
    std::map<std::int64_t, std::vector<SeatTap>> due;
    // Ten minutes of frames at most: a bot match ends long before.
    while (!table.endFrame() && table.frame() < 10 * 60 * kStepsPerSecond) {
        const std::int64_t frame = table.frame();
        // With a delay of 6, a look at frame 100 gives a tap for frame 106. Looking starts early
        // enough for a tap to land on kFirstPlayFrame, never before it.
        if (const auto* view = table.view(); view && frame + delay >= kFirstPlayFrame) {
            for (int s = 0; s < 2; ++s) {
                if (const auto key = bots[s].look(*view, frame)) {
                    const SeatTap tap{s, frame + delay, *key};
                    due[tap.frame].push_back(tap);
                    match.log.taps.push_back(tap);
                }
            }
        }
        // Taken after the bots have looked, so with no delay a tap still applies in its own frame.
        auto taps = std::move(due[frame]);
        due.erase(frame);
        table.step(std::move(taps));
    }
    // The last look was one frame back, so no tap can lie beyond this frame.
    const std::int64_t last = table.frame() - 1 + delay;
    match.log.upto = {last, last};
    match.outcome = replayMatch(match.log, ZARVO_ASSET_DIR);
    return match;
}
