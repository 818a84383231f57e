#pragma once

#include <functional>
#include <string>

namespace platform {
class Scene;
}

namespace zarvo {

// What the result screen says under its title about the match just played.
struct ResultLine {
    std::string text;
    // The match's time alone, for the far seat at a table for two.
    std::string time;
    // A new fastest win or a new best streak: the line stands out.
    bool badge = false;
};

// Counts a finished match into the player's statistics, once, at the moment the result screen
// reports "ended_round"; a match left before its end never gets here and counts for nothing.
// Owned by the result screen; no scene object of its own, so the scene is the one it was.
class MatchRecorder {
public:
    // Play begins this long after the scene starts: the countdown.
    static constexpr double kCountdownSeconds = 3.0;

    // The opponent level of a single-player match; 0 on the two-player table.
    int level = 0;
    // Played with careful play: counted in that record.
    bool careful = false;
    // An online match: counted in the online record, from this device's seat.
    bool online = false;
    // Whether the near seat (online: this device's) won the match that has just ended.
    std::function<bool()> nearSeatWon;
    // Whether the match ended without a winner (a table for two dead from the deal).
    std::function<bool()> drawn;
    // The cards the person in the near seat has played so far.
    std::function<int()> cardsPlayed;

    // The scene has started: the countdown begins now.
    void start(const platform::Scene& scene);
    // The match is over: counts it (once) and returns the result screen's line.
    ResultLine record(platform::Scene& scene);

private:
    double startedAt = 0.0;
    bool recorded = false;
};

} // namespace zarvo
