#include "screens/MatchStatistics.hpp"

#include "screens/OpponentLevels.hpp"
#include "system/SettingsStore.hpp"

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>

namespace zarvo {

namespace {

using Values = std::map<std::string, int, std::less<>>;

// Whole milliseconds, kept within an int whatever the clock says.
int toMilliseconds(double seconds) {
    const double ms = std::round(std::max(seconds, 0.0) * 1000.0);
    return ms >= static_cast<double>(INT_MAX) ? INT_MAX : std::max(1, static_cast<int>(ms));
}

// A count never wraps round to a negative number, however long a player keeps at it.
int bump(int count) {
    return count == INT_MAX ? count : count + 1;
}

// A faster win than any before; the very first win sets the mark without a badge.
bool betters(int fastestMs, int ms) {
    return fastestMs > 0 && ms < fastestMs;
}

} // namespace

std::string MatchStatistics::levelKey(int level, const char* figure) const {
    return prefix_ + "level" + std::to_string(levelFromSetting(level)) + "." + figure;
}

std::string MatchStatistics::twoPlayerKey(const char* figure) const {
    return prefix_ + "twoPlayers." + figure;
}

LevelRecord MatchStatistics::level(int level) const {
    LevelRecord r;
    r.played = store_.getInt(levelKey(level, "played"));
    r.won = store_.getInt(levelKey(level, "won"));
    r.lost = store_.getInt(levelKey(level, "lost"));
    r.streak = store_.getInt(levelKey(level, "streak"));
    r.bestStreak = store_.getInt(levelKey(level, "bestStreak"));
    r.fastestWinMs = store_.getInt(levelKey(level, "fastestWinMs"));
    r.cardsPlayed = store_.getInt(levelKey(level, "cardsPlayed"));
    return r;
}

TwoPlayerRecord MatchStatistics::twoPlayers() const {
    TwoPlayerRecord r;
    r.matches = store_.getInt(twoPlayerKey("matches"));
    r.bottomWins = store_.getInt(twoPlayerKey("bottomWins"));
    r.topWins = store_.getInt(twoPlayerKey("topWins"));
    r.fastestWinMs = store_.getInt(twoPlayerKey("fastestWinMs"));
    return r;
}

NewBests MatchStatistics::recordSingle(int level, bool won, double playSeconds, int cardsPlayed) {
    LevelRecord r = this->level(level);
    NewBests news;
    r.played = bump(r.played);
    r.cardsPlayed =
        std::min(INT_MAX - std::max(cardsPlayed, 0), r.cardsPlayed) + std::max(cardsPlayed, 0);
    if (won) {
        r.won = bump(r.won);
        r.streak = bump(r.streak);
        // A streak of one is every first win: only a longer one is news.
        news.bestStreak = r.streak > r.bestStreak && r.streak > 1;
        r.bestStreak = std::max(r.bestStreak, r.streak);
        const int ms = toMilliseconds(playSeconds);
        news.fastestWin = betters(r.fastestWinMs, ms);
        if (r.fastestWinMs == 0 || ms < r.fastestWinMs) {
            r.fastestWinMs = ms;
        }
    } else {
        r.lost = bump(r.lost);
        r.streak = 0;
    }
    store_.setInts(Values{{levelKey(level, "played"), r.played},
                          {levelKey(level, "won"), r.won},
                          {levelKey(level, "lost"), r.lost},
                          {levelKey(level, "streak"), r.streak},
                          {levelKey(level, "bestStreak"), r.bestStreak},
                          {levelKey(level, "fastestWinMs"), r.fastestWinMs},
                          {levelKey(level, "cardsPlayed"), r.cardsPlayed}});
    return news;
}

NewBests MatchStatistics::recordTwoPlayer(std::optional<bool> bottomWon, double playSeconds) {
    TwoPlayerRecord r = twoPlayers();
    NewBests news;
    r.matches = bump(r.matches);
    if (bottomWon) {
        int& wins = *bottomWon ? r.bottomWins : r.topWins;
        wins = bump(wins);
        const int ms = toMilliseconds(playSeconds);
        news.fastestWin = betters(r.fastestWinMs, ms);
        if (r.fastestWinMs == 0 || ms < r.fastestWinMs) {
            r.fastestWinMs = ms;
        }
    }
    store_.setInts(Values{{twoPlayerKey("matches"), r.matches},
                          {twoPlayerKey("bottomWins"), r.bottomWins},
                          {twoPlayerKey("topWins"), r.topWins},
                          {twoPlayerKey("fastestWinMs"), r.fastestWinMs}});
    return news;
}

bool MatchStatistics::reset() {
    Values zeros;
    for (const auto& [key, value] : store_.values()) {
        zeros[key] = 0;
    }
    return store_.setInts(zeros);
}

std::string matchClock(int milliseconds) {
    const int seconds = std::max(milliseconds, 0) / 1000;
    const int rest = seconds % 60;
    return std::to_string(seconds / 60) + (rest < 10 ? ":0" : ":") + std::to_string(rest);
}

} // namespace zarvo
