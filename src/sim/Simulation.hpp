#pragma once

#include "scenes/LoadedTable.hpp"
#include "sim/BlindTapper.hpp"
#include "sim/InvariantWatch.hpp"
#include "sim/MatchReport.hpp"
#include "sim/TableBot.hpp"
#include "sim/TapStorm.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {
class Engine;
class Scene;
} // namespace platform

namespace zarvo::sim {

// Which table the simulation plays: one bot against the computer, or a bot in each seat.
enum class Mode { Single, Multi };
// Who sits in the near seat: the person-like bot, or the script that taps without looking.
enum class NearBot { Person, Blind };

// How the bots go from one match's result screen to the next match: "Play again", or the
// button to the main menu and the table's stack there, as a player who always goes back does.
enum class WayOn { PlayAgain, ThroughTheMenu };

// Plays matches back to back with bots in the people's seats. It only looks at the game and
// presses the screen and Back, like people do: after the first scene is loaded, every match is
// reached through the menu or "Play again". So one seed gives one report, and a recording of the
// input replays the whole run.
class Simulation {
public:
    // A match that runs for an hour of frames (at 60 a second) is called off, its winner "none";
    // the rules end every match long before. A result screen held that long is left as well.
    static constexpr long kMatchLimitFrames = 3600L * 60;

    // With `storm`, a tap-storm plays alongside the bots; matches it leaves with Back are reported
    // as "left".
    Simulation(platform::Engine& engine, int matches, std::uint32_t seed, Mode mode = Mode::Single,
               bool storm = false, WayOn wayOn = WayOn::PlayAgain,
               NearBot nearBot = NearBot::Person);
    ~Simulation();

    // The scene of the first match, which begin() loads.
    const char* firstScene() const;
    // Loads the first match.
    void begin();
    // Looks at the game after each frame: feeds the bot, counts, and moves on to the next match.
    void afterFrame();
    bool finished() const { return summary_.matches >= matches_ || !violation_.empty(); }
    // Finished, and the last match's result screen is up.
    bool resultShown() const;
    // Told of each match's report as the match ends. The simulation itself keeps only the
    // summary, so a run of any length takes the same memory.
    void onReport(std::function<void(const MatchReport&)> listener) {
        reported_ = std::move(listener);
    }
    const RunSummary& summary() const { return summary_; }
    // The first broken rule of the table, naming the card and the frame; the run stops there.
    const std::string& violation() const { return violation_; }
    double gameSecondsSimulated() const { return summary_.totalGameSeconds; }

    // A match under way, whichever the table.
    struct Match;

private:
    void startMatch(platform::Scene& scene);
    enum class Ending { Played, CalledOff, Left };
    void finishMatch(Ending ending);
    void leaveResultScreen();
    // Back paused the match: whoever pressed it meant to leave, and says so.
    bool confirmLeaving();
    // On the menu: closes the settings overlay, then picks the simulation's table.
    void chooseTableOnMenu();
    void tapScreen(platform::Vec2 at);
    // Back, at most every few frames, as a person would press it.
    void pressBack();
    bool calmedDown();

    platform::Engine& engine_;
    int matches_;
    std::uint32_t seed_;
    Mode mode_;
    WayOn wayOn_;
    NearBot nearBot_;
    LoadedTable table_;
    std::unique_ptr<Match> match_;
    InvariantWatch invariants_;
    std::unique_ptr<TapStorm> storm_;
    int loadsSeen_ = 0;
    std::optional<std::uint64_t> lastActionFrame_;
    RunSummary summary_;
    std::function<void(const MatchReport&)> reported_;
    std::string violation_;
};

} // namespace zarvo::sim
