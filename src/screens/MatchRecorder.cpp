/*
 * Times a match and turns its end into the result screen's line, counting it into the statistics
 * on the way. start notes the scene clock and record measures from that mark, so start has to come
 * first. record then picks the online, single-player or two-player record, and the bests it hands
 * back become the extra words and the badge.
 */
#include "screens/MatchRecorder.hpp"

#include "engine/Engine.hpp"
#include "engine/Scene.hpp"
#include "screens/MatchStatistics.hpp"
#include "screens/OpponentLevels.hpp"

#include <algorithm>

namespace zarvo {

namespace {

bool anyWinYet(platform::Scene& scene) {
    // Looks through both the ordinary and the careful record, since a win in either means the
    // first one is past.
    for (const bool careful : {false, true}) {
        const MatchStatistics statistics(scene.engine().statistics(), careful);
        for (int level = kFirstLevel; level <= kLastLevel; ++level) {
            if (statistics.level(level).won > 0) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

void MatchRecorder::start(const platform::Scene& scene) {
    startedAt = scene.clock().now();
}

ResultLine MatchRecorder::record(platform::Scene& scene) {
    // The countdown is no play: started at 10.0 and ended at 80.4, the match lasted 67.4 seconds
    // and shows as "1:07". An end within the countdown gives a negative figure, raised to 0 below.
    const double playSeconds = scene.clock().now() - startedAt - kCountdownSeconds;
    MatchStatistics statistics(scene.engine().statistics(), careful);
    const int ms = static_cast<int>(std::max(playSeconds, 0.0) * 1000.0);
    ResultLine line;
    line.time = matchClock(ms);
    line.text = line.time;
    if (level > 0) {
        line.text = std::string(opponentLevel(level).name) + " · " + line.text;
    }
    // A repeated call still gets the time and the opponent's name, but no badge and no second
    // count.
    if (recorded) {
        return line;
    }
    recorded = true;
    const bool won = nearSeatWon();
    // The very first single-player win, careful or not, gets its moment.
    const bool firstWin = won && level > 0 && !online && !anyWinYet(scene);
    // anyWinYet had to be asked before this: once the win is stored, no win would look like the
    // first.
    const NewBests news =
        online ? statistics.recordOnline(won, playSeconds)
        : level > 0
            ? statistics.recordSingle(level, won, playSeconds, cardsPlayed ? cardsPlayed() : 0)
            : statistics.recordTwoPlayer(drawn && drawn() ? std::nullopt : std::optional{won},
                                         playSeconds);
    if (news.fastestWin) {
        line.text += " · Fastest win!";
    }
    if (news.bestStreak) {
        const int streak = statistics.level(level).bestStreak;
        line.text += " · Best streak: " + std::to_string(streak) + "!";
    }
    if (firstWin) {
        line.text += " · First win!";
    }
    line.badge = news.fastestWin || news.bestStreak || firstWin;
    return line;
}

} // namespace zarvo
