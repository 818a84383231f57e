/*
 * Reads and writes the player's figures as named integers in the store, with the level, two-player
 * and online records told apart by their keys. Each record method reads the old figures first,
 * gathers the match's changes into a single apply, and then judges against the old figures what
 * was bettered. That order matters, because after the apply the store already holds the new best.
 * The careful prefix goes into the level and two-player keys, while the online keys have none.
 */
#include "screens/MatchStatistics.hpp"

#include "screens/OpponentLevels.hpp"
#include "system/SettingsStore.hpp"

#include <algorithm>
#include <climits>
#include <cmath>

namespace zarvo {

namespace {

// The online record is one for all options: both devices play by the same rules.
std::string onlineKey(const char* figure) {
    return std::string("online.") + figure;
}

// Whole milliseconds, kept within an int whatever the clock says.
int toMilliseconds(double seconds) {
    const double ms = std::round(std::max(seconds, 0.0) * 1000.0);
    // At least 1, because a stored 0 means no win yet: a win of 0.0002 seconds rounds to 0 and is
    // kept as 1. The limit is tested while the value is still a double, as converting one too
    // large for an int is undefined.
    return ms >= static_cast<double>(INT_MAX) ? INT_MAX : std::max(1, static_cast<int>(ms));
}

// A faster win than any before; the very first win sets the mark without a badge.
bool betters(int fastestMs, int ms) {
    // An equal time is no news: against a mark of 65000, 64999 betters it and 65000 does not.
    return fastestMs > 0 && ms < fastestMs;
}

} // namespace

std::string MatchStatistics::levelKey(int level, const char* figure) const {
    // Both reading and recording build their keys here, so a level number always leads to the same
    // entry whichever way it is used.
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

OnlineRecord MatchStatistics::online() const {
    OnlineRecord r;
    r.matches = store_.getInt(onlineKey("matches"));
    r.wins = store_.getInt(onlineKey("wins"));
    r.fastestWinMs = store_.getInt(onlineKey("fastestWinMs"));
    return r;
}

NewBests MatchStatistics::recordOnline(bool won, double playSeconds) {
    using platform::StoreChange;
    const OnlineRecord before = online();
    const int ms = toMilliseconds(playSeconds);
    platform::StoreChanges changes{StoreChange::add(onlineKey("matches"), 1)};
    if (won) {
        changes.push_back(StoreChange::add(onlineKey("wins"), 1));
        // Only a win can touch the fastest time; a lost match adds to the matches and nothing
        // else.
        changes.push_back(StoreChange::lowestPositive(onlineKey("fastestWinMs"), ms));
    }
    store_.apply(changes);
    NewBests news;
    news.fastestWin = won && betters(before.fastestWinMs, ms);
    return news;
}

NewBests MatchStatistics::recordSingle(int level, bool won, double playSeconds, int cardsPlayed) {
    using platform::StoreChange;
    const LevelRecord before = this->level(level);
    const auto key = [this, level](const char* figure) { return levelKey(level, figure); };
    // A negative card count is taken as 0, so the running total never shrinks.
    platform::StoreChanges changes{StoreChange::add(key("played"), 1),
                                   StoreChange::add(key("cardsPlayed"), std::max(cardsPlayed, 0))};
    const int ms = toMilliseconds(playSeconds);
    if (won) {
        changes.push_back(StoreChange::add(key("won"), 1));
        changes.push_back(StoreChange::add(key("streak"), 1));
        // Names the streak's key instead of a number worked out from `before`, so the best follows
        // the streak the file really holds, even if another game has changed it meanwhile.
        changes.push_back(StoreChange::atLeastKey(key("bestStreak"), key("streak")));
        changes.push_back(StoreChange::lowestPositive(key("fastestWinMs"), ms));
    } else {
        changes.push_back(StoreChange::add(key("lost"), 1));
        // A loss ends the streak but leaves the best streak and the fastest win as they were.
        changes.push_back(StoreChange::set(key("streak"), 0));
    }
    store_.apply(changes);
    NewBests news;
    if (won) {
        // Read again because the streak may have grown from a newer value than the one in
        // `before`. With a best of 4, a streak reaching 4 again is no news, and one reaching 5 is.
        const LevelRecord after = this->level(level);
        // A streak of one is every first win: only a longer one is news.
        news.bestStreak = after.streak > before.bestStreak && after.streak > 1;
        news.fastestWin = betters(before.fastestWinMs, ms);
    }
    return news;
}

NewBests MatchStatistics::recordTwoPlayer(std::optional<bool> bottomWon, double playSeconds) {
    using platform::StoreChange;
    const TwoPlayerRecord before = twoPlayers();
    // A draw has no winner to credit and its time is not kept, so the matches can outnumber both
    // seats' wins together.
    if (!bottomWon) {
        store_.apply({StoreChange::add(twoPlayerKey("matches"), 1)});
        return {};
    }
    const int ms = toMilliseconds(playSeconds);
    // The fastest win is one mark for the whole table, whichever seat set it.
    store_.apply({StoreChange::add(twoPlayerKey("matches"), 1),
                  StoreChange::add(twoPlayerKey(*bottomWon ? "bottomWins" : "topWins"), 1),
                  StoreChange::lowestPositive(twoPlayerKey("fastestWinMs"), ms)});
    NewBests news;
    news.fastestWin = betters(before.fastestWinMs, ms);
    return news;
}

bool MatchStatistics::reset() {
    // Names no key, so the prefix plays no part: the ordinary, careful, two-player and online
    // figures all go, whichever object is asked.
    return store_.apply({platform::StoreChange::zeroAll()});
}

std::string matchClock(int milliseconds) {
    // Whole division drops the fraction: 67400 gives 67 seconds, a rest of 7 and so "1:07".
    // Minutes run on past an hour, so 3600000 reads "60:00".
    const int seconds = std::max(milliseconds, 0) / 1000;
    const int rest = seconds % 60;
    return std::to_string(seconds / 60) + (rest < 10 ? ":0" : ":") + std::to_string(rest);
}

} // namespace zarvo
