#pragma once

#include "sim/MatchReport.hpp"
#include "sim/TableBot.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Engine;
class Scene;
} // namespace platform

namespace zarvo::sim {

// Which table the simulation plays: one bot against the computer, or a bot in each seat.
enum class Mode { Single, Multi };

// Plays matches back to back with bots in the people's seats. It only looks at the game and
// taps the screen; the engine runs as it always does, headless or in a window. Match i deals
// from seed + i, so one seed gives one report.
class Simulation {
public:
    // A match that runs for an hour of frames (at 60 a second) is called off, its winner "none";
    // the rules end every match long before. A result screen held that long is left as well.
    static constexpr long kMatchLimitFrames = 3600L * 60;

    Simulation(platform::Engine& engine, int matches, std::uint32_t seed, Mode mode = Mode::Single);
    ~Simulation();

    // Loads the first match.
    void begin();
    // Looks at the game after each frame: feeds the bot, counts, and moves on to the next match.
    void afterFrame();
    bool finished() const {
        return static_cast<int>(reports_.size()) >= matches_ || !violation_.empty();
    }
    // Finished, and the last match's result screen is up.
    bool resultShown() const;
    const std::vector<MatchReport>& reports() const { return reports_; }
    // The first broken rule of the table, naming the card and the frame; the run stops there.
    const std::string& violation() const { return violation_; }
    double gameSecondsSimulated() const;

    // A match under way, whichever the table.
    struct Match;

private:
    void startMatch(platform::Scene& scene);
    void finishMatch();
    void leaveResultScreen();
    void startNextMatchNow();
    std::uint32_t seedOf(std::size_t match) const {
        return seed_ + static_cast<std::uint32_t>(match);
    }

    platform::Engine& engine_;
    int matches_;
    std::uint32_t seed_;
    Mode mode_;
    std::unique_ptr<Match> match_;
    int loadsSeen_ = 0;
    std::vector<MatchReport> reports_;
    std::string violation_;
};

} // namespace zarvo::sim
