#pragma once

#include <optional>
#include <string>

namespace platform {
class SettingsStore;
}

namespace zarvo {

// One opponent level's record of single-player matches. Times are game milliseconds of play,
// from the end of the countdown; 0 means none yet.
struct LevelRecord {
    int played = 0;
    int won = 0;
    int lost = 0;
    int streak = 0;
    int bestStreak = 0;
    int fastestWinMs = 0;
    int cardsPlayed = 0;
};

// The two-player table's record: who sits where is all it knows of the people.
struct TwoPlayerRecord {
    int matches = 0;
    int bottomWins = 0;
    int topWins = 0;
    int fastestWinMs = 0;
};

// The record of online matches, from this device's seat.
struct OnlineRecord {
    int matches = 0;
    int wins = 0;
    int fastestWinMs = 0;
};

// What a finished match bettered; shown as a badge on the result screen.
struct NewBests {
    bool fastestWin = false;
    bool bestStreak = false;
};

// The player's record, kept in a store of named integers of its own (statistics.json): counted
// once per finished match, each match's figures written together in one atomic write. What is
// written are changes (played + 1, the streak one longer or back to 0, the fastest win at most
// this one), applied to the file as it is then, so two games sharing it both count.
class MatchStatistics {
public:
    // With `careful`, the record of matches played with careful play, kept apart: a refused
    // card costs a moment there, so its figures do not compare with the others.
    explicit MatchStatistics(platform::SettingsStore& store, bool careful = false)
        : store_(store), prefix_(careful ? "careful." : "") {}

    LevelRecord level(int level) const;
    TwoPlayerRecord twoPlayers() const;
    OnlineRecord online() const;

    NewBests recordSingle(int level, bool won, double playSeconds, int cardsPlayed);
    // A draw (no seat won) counts as a match played and nobody's win.
    NewBests recordTwoPlayer(std::optional<bool> bottomWon, double playSeconds);
    NewBests recordOnline(bool won, double playSeconds);
    // Every figure back to nothing; false when the file could not be written.
    bool reset();

private:
    std::string levelKey(int level, const char* figure) const;
    std::string twoPlayerKey(const char* figure) const;

    platform::SettingsStore& store_;
    std::string prefix_;
};

// "1:07" for 67.4 seconds: minutes and whole seconds, as a clock shows a match.
std::string matchClock(int milliseconds);

} // namespace zarvo
