/*
 * Plays a logged match through from its seed on a headless engine and reports how it came out. The
 * scenes are registered before the MatchTable is made, because its constructor loads one at once;
 * after that each frame is stepped in turn, with or without taps.
 */
#include "net/MatchReplay.hpp"

#include "cards/GameNames.hpp"
#include "headless/HeadlessGame.hpp"
#include "net/MatchTable.hpp"
#include "scenes/OnlineTable.hpp"
#include "scenes/Scenes.hpp"

#include <algorithm>
#include <map>

namespace zarvo::net {

MatchOutcome replayMatch(const MatchLog& log, const std::filesystem::path& assetDir) {
    platform::headless::HeadlessOptions options;
    options.assetDir = assetDir;
    options.seed = log.seed;
    platform::headless::HeadlessGame game(options);
    registerScenes(game.engine());
    // The online table as the first seat's device builds it; either seat's gives the same match.
    const OnlineSeats seats;
    registerOnlineTable(game.engine(), seats);
    MatchTable table(game.engine(), log.seed, kOnlineTable);

    std::map<std::int64_t, std::vector<SeatTap>> byFrame;
    for (const SeatTap& t : log.taps) {
        byFrame[t.frame].push_back(t);
    }
    const std::int64_t last = std::min(log.upto[0], log.upto[1]);
    MatchOutcome outcome;
    while (table.frame() <= last && !table.endFrame()) {
        const auto it = byFrame.find(table.frame());
        table.step(it == byFrame.end() ? std::vector<SeatTap>{} : it->second);
    }
    outcome.ended = table.endFrame().has_value();
    outcome.winner = table.winner();
    outcome.hash = table.hash();
    // frame() is the next frame to step, hence the minus one: with upto {300, 280} and no end, the
    // loop leaves frame() at 281 and this gives 280.
    outcome.frames = outcome.ended ? *table.endFrame() : table.frame() - 1;
    return outcome;
}

} // namespace zarvo::net
