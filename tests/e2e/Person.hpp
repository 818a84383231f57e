#pragma once

#include "cards/GameNames.hpp"
#include "headless/HeadlessGame.hpp"
#include "scenes/LoadedTable.hpp"
#include "sim/InvariantWatch.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Someone using the app the ordinary way, through taps on the screen: waits out the menu's
// opening, closes the settings if they are up, taps the next mode stack of their plan, plays
// every people's seat of the table with a bot, closes a full-screen ad and leaves the result
// screen for the main menu; when the plan is done they stop there. Looking and tapping are
// apart, so that a test can watch without touching.
class Person {
public:
    // The menu stacks to tap, one per match: "SinglePlayerStack" or "MultiPlayerStack".
    explicit Person(std::uint32_t botSeed,
                    std::vector<std::string> plan = {zarvo::objects::kSinglePlayerStack});
    ~Person();

    // The app started afresh (a new engine): this is the game to look at from now on.
    void watch(platform::headless::HeadlessGame& game);
    // After every frame: notices new scenes, finished matches, renewals, ads and broken rules.
    void look();
    // Taps what a person would tap now, if anything.
    void act();

    int matchesFinished() const { return finished_; }
    int adsSeen() const { return adsSeen_; }
    // Back on the main menu after the plan's matches, with its stacks taking taps.
    bool backAtTheMenu() const;
    // The first broken rule of a table, naming the rule, the card and the frame.
    const std::optional<std::string>& violation() const { return violation_; }

    // What the person sees of the current scene.
    double secondsInScene() const;
    bool inMatch() const { return match_ != nullptr; }
    bool matchRunning() const;
    bool matchOver() const;
    bool resultShown() const;
    // The centre is being gathered and dealt again.
    bool reshuffling() const;
    // Both piles got a fresh card from the side stacks in the frame just run.
    bool renewing() const { return renewing_; }
    // The main menu's settings overlay is up.
    bool settingsUp() const;

    struct Match;

private:
    // Menus, ads and result screens get a tap a tenth of a second apart: people are not instant.
    static constexpr int kTapEveryFrames = 6;

    void sceneStarted();
    void tap(platform::Vec2 screenPoint);
    void tapObject(const char* name);
    void tapCanvasObject(const char* name);
    bool menuStacksTakeTaps() const;

    std::uint32_t botSeed_;
    std::vector<std::string> plan_;
    platform::headless::HeadlessGame* game_ = nullptr;
    int loadsSeen_ = -1;
    double sceneStartedAt_ = 0.0;
    std::unique_ptr<Match> match_;
    int finished_ = 0;
    int adsSeen_ = 0;
    bool adUp_ = false;
    bool renewing_ = false;
    long frames_ = 0;
    std::optional<zarvo::LoadedTable> table_;
    std::optional<zarvo::sim::InvariantWatch> rules_;
    std::optional<std::string> violation_;
};
