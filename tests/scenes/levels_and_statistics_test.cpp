// The opponent levels, the statistics and the first match's hints, through the real scenes,
// taps and files.
#include "WorldBounds.hpp"
#include "cards/CardTypes.hpp"
#include "cards/Card_Controller.hpp"
#include "cards/GameNames.hpp"
#include "engine/BoxCollider2D.hpp"
#include "engine/Canvas.hpp"
#include "engine/Engine.hpp"
#include "engine/Scene.hpp"
#include "engine/SpriteRenderer.hpp"
#include "headless/HeadlessGame.hpp"
#include "scenes/Scenes.hpp"
#include "screens/FirstMatchHints.hpp"
#include "screens/MatchRecorder.hpp"
#include "screens/MatchStatistics.hpp"
#include "screens/OpponentLevels.hpp"
#include "sim/Simulation.hpp"
#include "single_player/Game_Controller.hpp"
#include "single_player/Player_Place_Controller.hpp"
#include "system/SettingsStore.hpp"
#include "system/UniqueFd.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace {

namespace fs = std::filesystem;
using platform::headless::HeadlessGame;

// A data folder that outlives one game, so that a second game can start on it.
class DataFolder {
public:
    // The process id keeps parallel test runs apart, the counter keeps folders within one run
    // apart: the first ends in "-0", the next in "-1". Tests that make a folder per case rely on
    // this to start each case without stored figures.
    DataFolder()
        : path_(fs::temp_directory_path() /
                ("zarvo-depth-" + std::to_string(::getpid()) + "-" + std::to_string(next_++))) {
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    // Declare the folder before the games that use it; locals are destroyed in reverse order, so
    // the games close before their files are deleted.
    ~DataFolder() { fs::remove_all(path_); }
    const fs::path& path() const { return path_; }

private:
    static inline int next_ = 0;
    fs::path path_;
};

// Shared by Game and by the rule hint's test, which sets a screen size on the result before it
// starts its own game.
platform::headless::HeadlessOptions on(const DataFolder& folder) {
    platform::headless::HeadlessOptions options;
    options.assetDir = ZARVO_ASSET_DIR;
    options.dataDir = folder.path();
    return options;
}

// A headless game on the given folder with the scenes registered but none loaded. A test that
// reads only the statistics can use it as it is; object() and what builds on it need a scene
// loaded first.
struct Game {
    explicit Game(const DataFolder& folder) : game(on(folder)) {
        zarvo::registerScenes(game.engine());
    }
    // Throws rather than returning null, so a wrong name ends the test with a message that tells
    // which object was missing.
    platform::SceneObject& object(const std::string& name) {
        platform::SceneObject* o = game.scene().find(name);
        if (!o) {
            throw std::logic_error("no object named " + name);
        }
        return *o;
    }
    // A canvas button's point: its position summed up to the canvas.
    void click(const std::string& name) {
        platform::Vec3 p{0.0f};
        // The loop stops at the object without a parent, so the canvas's own place in the world is
        // not added; tapCanvas takes a point relative to the canvas.
        for (platform::SceneObject* o = &object(name); o->parent(); o = o->parent()) {
            p += o->localPosition();
        }
        game.tapCanvas({p.x, p.y});
    }
    // Finds a component of any type, a Text as well as a controller. The object must carry a T,
    // since the pointer is dereferenced unchecked.
    template <class T> T& controller(const std::string& name) {
        return *object(name).getComponent<T>();
    }
    // Reads the record of play without the careful option; careful matches are found only by
    // passing true to MatchStatistics.
    zarvo::LevelRecord level(int n) {
        return zarvo::MatchStatistics(game.engine().statistics()).level(n);
    }
    HeadlessGame game;
};

TEST(Levels, TheSettingsRowStepsWithinTheFiveAndTheNextMatchPlaysAtIt) {
    DataFolder folder;
    {
        Game g(folder);
        g.game.engine().sceneManager().loadNow("MainMenu");
        g.game.run(3.0);
        g.game.tapWorld({g.object("MenuButton").position().x, g.object("MenuButton").position().y});
        g.game.run(0.6);
        EXPECT_EQ(g.controller<platform::Text>("LevelName").text, "Normal");
        // From Normal, level 3, the taps go to 4, then 5, and the third has nowhere to go.
        g.click("LevelHigher");
        g.click("LevelHigher");
        g.click("LevelHigher"); // past Expert: stays
        EXPECT_EQ(g.game.engine().settings().getInt(zarvo::keys::kLevel), 5);
        EXPECT_EQ(g.controller<platform::Text>("LevelName").text, "Expert");
        // Two taps more than needed: 5 goes to 4, 3, 2 and 1, and the last two must leave it at 1
        // rather than at 0 or below.
        for (int i = 0; i < 6; ++i) {
            g.click("LevelLower");
        }
        EXPECT_EQ(g.game.engine().settings().getInt(zarvo::keys::kLevel), 1);
    }
    Game again(folder); // a restart keeps the choice, and the match plays at it
    again.game.engine().sceneManager().loadNow("SinglePlayer");
    // The level reaches the computer's row as two values, its pace and its rate of overlooking
    // cards, so both are compared with the level's table entry.
    const auto& computer = again.controller<zarvo::Player_Place_Controller>("ComputerPlace");
    EXPECT_FLOAT_EQ(computer.animSpeed, zarvo::opponentLevel(1).pace);
    EXPECT_EQ(computer.overlookPerMille, zarvo::opponentLevel(1).overlookPerMille);
}

TEST(Levels, EachStoredLevelReachesTheComputerAndBadValuesPlayNormal) {
    // Values outside 1 to 5 play as level 3. The 0 matters most, since it stands for a setting
    // that was not chosen, and 6 and -1 are the nearest values past each end.
    const struct {
        int stored;
        int plays;
    } cases[] = {{0, 3}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 3}, {-1, 3}};
    for (const auto& c : cases) {
        DataFolder folder;
        Game g(folder);
        g.game.engine().settings().setInt(zarvo::keys::kLevel, c.stored);
        g.game.engine().sceneManager().loadNow("SinglePlayer");
        const auto& computer = g.controller<zarvo::Player_Place_Controller>("ComputerPlace");
        EXPECT_FLOAT_EQ(computer.animSpeed, zarvo::opponentLevel(c.plays).pace) << c.stored;
        // No level may be slower than a third of the normal pace.
        EXPECT_GE(computer.animSpeed, 1.0f / 3.0f);
    }
    // Normal is the neutral level: unchanged pace and no overlooked cards. Retuning the levels
    // must keep these two values.
    EXPECT_FLOAT_EQ(zarvo::opponentLevel(zarvo::kNormalLevel).pace, 1.0f);
    EXPECT_EQ(zarvo::opponentLevel(zarvo::kNormalLevel).overlookPerMille, 0);
}

// Each option of the settings overlay: its switch, its key, and what the next match does with it.
struct OptionCase {
    // The object name of the option's row; with "Button" added it names the switch to click.
    const char* row;
    const char* key;
    // The words before the colon in the switch's caption, as in "Careful play: Off".
    const char* name;
    // Whether the match's near row plays with the option.
    bool (*inMatch)(const zarvo::Player_Place_Controller& near);
};

// Each option runs through a whole cycle: a match without it, the switch in the overlay, then a
// new game on the same folder whose match must have it. The first match also shows that inMatch
// can tell off from on.
TEST(Options, EachSwitchIsOffByDefaultPersistsAndReachesTheNextMatch) {
    const OptionCase cases[] = {
        {zarvo::objects::kCarefulPlayRow, zarvo::keys::kCarefulPlay, "Careful play",
         [](const zarvo::Player_Place_Controller& near) { return near.carefulPlay; }},
        // The person's stack under the rightmost slot instead of the leftmost.
        {zarvo::objects::kLeftHandedRow, zarvo::keys::kLeftHanded, "Left-handed",
         [](const zarvo::Player_Place_Controller& near) {
             // Slot 4 is the rightmost. The 0.01 lets a stack exactly under it pass despite
             // rounding, while one under slot 0 is far too much to the left.
             return near.stack->position().x > near.slotPosition(4).x - 0.01f;
         }},
    };
    for (const OptionCase& c : cases) {
        SCOPED_TRACE(c.name);
        DataFolder folder;
        {
            Game g(folder);
            g.game.engine().sceneManager().loadNow("SinglePlayer");
            EXPECT_FALSE(c.inMatch(g.controller<zarvo::Player_Place_Controller>("PlayerPlace")));
            g.game.engine().sceneManager().loadNow("MainMenu");
            g.game.run(3.0);
            g.game.tapWorld(
                {g.object("MenuButton").position().x, g.object("MenuButton").position().y});
            g.game.run(0.6);
            const std::string button = std::string(c.row) + "Button";
            // Looks the text up anew at each call, so the second check sees what the click wrote.
            const auto caption = [&] {
                return g.object(button).child(0)->getComponent<platform::Text>()->text;
            };
            EXPECT_EQ(caption(), std::string(c.name) + ": Off");
            g.click(button);
            EXPECT_EQ(caption(), std::string(c.name) + ": On");
            EXPECT_EQ(g.game.engine().settings().getInt(c.key), 1);
        }
        Game again(folder); // a restart keeps the choice, and the match plays with it
        again.game.engine().sceneManager().loadNow("SinglePlayer");
        EXPECT_TRUE(c.inMatch(again.controller<zarvo::Player_Place_Controller>("PlayerPlace")));
    }
}

// Careful play keeps a record of its own: its figures do not mix with the others'.
TEST(Statistics, CarefulPlayCountsInARecordOfItsOwn) {
    DataFolder folder;
    Game g(folder);
    // Set before the simulation begins, so that its matches are played with the option on.
    g.game.engine().settings().setInt(zarvo::keys::kCarefulPlay, 1);
    zarvo::sim::Simulation simulation(g.game.engine(), 2, 3);
    simulation.begin();
    // One frame of the game, then one of the simulation, until the last match's result is up. The
    // simulation reacts to what the frame has just shown, so afterFrame() has to follow every
    // step.
    while (!simulation.resultShown()) {
        g.game.step();
        simulation.afterFrame();
    }
    auto& store = g.game.engine().statistics();
    // No level was stored, so the matches ran at Normal and count under level 3, in the careful
    // record alone.
    EXPECT_EQ(zarvo::MatchStatistics(store, true).level(3).played, 2);
    EXPECT_EQ(zarvo::MatchStatistics(store).level(3).played, 0);
}

// Plays six matches at level 2, closes the game, and compares what a second game reads from the
// folder with the simulation's own tally. The tally is independent of the statistics, so a match
// counted twice or lost shows up as a difference.
TEST(Statistics, FinishedMatchesCountOnceAndSurviveARestart) {
    DataFolder folder;
    int won = 0;
    {
        Game g(folder);
        g.game.engine().settings().setInt(zarvo::keys::kLevel, 2);
        zarvo::sim::Simulation simulation(g.game.engine(), 6, 3);
        simulation.begin();
        while (!simulation.resultShown()) {
            g.game.step();
            simulation.afterFrame();
        }
        for (const auto& [side, count] : simulation.summary().outcomes) {
            // Outcomes are counted by winning side; "player" is the person's, and whatever else
            // won counts as a loss below.
            won += side == "player" ? count : 0;
        }
        // With only wins or only losses, one of the counters checked after the restart would go
        // untested. If a change to the rules or the bot tips all six matches one way, pick another
        // seed or count.
        EXPECT_GT(won, 0);
        EXPECT_LT(won, 6); // both a won and a lost match
    }
    Game g(folder);
    const zarvo::LevelRecord r = g.level(2);
    EXPECT_EQ(r.played, 6);
    EXPECT_EQ(r.won, won);
    EXPECT_EQ(r.lost, 6 - won);
    EXPECT_GE(r.bestStreak, 1);
    EXPECT_GT(r.fastestWinMs, 0);
    // A won match takes at least 20 cards from the person's hand, so 4 wins need 80 or more. Cards
    // from lost matches only raise the sum, hence a lower bound.
    EXPECT_GE(r.cardsPlayed, 20 * won);
    EXPECT_EQ(g.level(3).played, 0);
}

// Two-player matches have a record of their own, kept by seat and not by level. The simulation's
// "player1" is the bottom seat, and as a match has no draw, the top seat must hold the rest of the
// three.
TEST(Statistics, TwoPlayerMatchesCountPerSeat) {
    DataFolder folder;
    Game g(folder);
    zarvo::sim::Simulation simulation(g.game.engine(), 3, 6, zarvo::sim::Mode::Multi);
    simulation.begin();
    while (!simulation.resultShown()) {
        g.game.step();
        simulation.afterFrame();
    }
    int bottom = 0;
    for (const auto& [side, count] : simulation.summary().outcomes) {
        bottom += side == "player1" ? count : 0;
    }
    const zarvo::TwoPlayerRecord r =
        zarvo::MatchStatistics(g.game.engine().statistics()).twoPlayers();
    EXPECT_EQ(r.matches, 3);
    EXPECT_EQ(r.bottomWins, bottom);
    EXPECT_EQ(r.topWins, 3 - bottom);
    EXPECT_GT(r.fastestWinMs, 0);
    EXPECT_EQ(g.level(3).played, 0); // not a single-player match
}

// Eight seconds are well past the countdown, so cards are in play when the match is left. Back
// only queues the request; the step after it brings up the pause, and only then is there a leave
// button to tap.
TEST(Statistics, AMatchLeftFromThePauseCountsForNothing) {
    DataFolder folder;
    Game g(folder);
    g.game.engine().sceneManager().loadNow("SinglePlayer");
    g.game.run(8.0);
    g.game.engine().pushBack();
    g.game.step();
    g.game.tapWorld({g.object(zarvo::objects::kLeaveMatchButton).position().x,
                     g.object(zarvo::objects::kLeaveMatchButton).position().y});
    g.game.run(2.0);
    EXPECT_EQ(g.game.scene().name(), "MainMenu");
    EXPECT_EQ(g.level(3).played, 0);
    // A zero record could also have been written out; no write at all shows that leaving does not
    // touch the statistics.
    EXPECT_EQ(g.game.engine().statistics().writeCount(), 0);
}

TEST(Statistics, ABrokenFileIsKeptAsideAndReadAsEmptyLeavingTheSettings) {
    DataFolder folder;
    std::ofstream(folder.path() / "settings.json") << R"({"mute": 1})";
    // The closing brace is missing, so the text is not valid JSON although the figure 4 is there
    // to read. The zero below shows that nothing is taken from a broken file in part.
    std::ofstream(folder.path() / "statistics.json") << "{\"level3.played\": 4";
    // Both files must be in place before this line, because the game opens the folder as it
    // starts.
    Game g(folder);
    EXPECT_EQ(g.level(3).played, 0);
    EXPECT_TRUE(fs::exists(folder.path() / "statistics.json.bad"));
    EXPECT_EQ(g.game.engine().settings().getInt("mute"), 1);
}

// Feeds five results to one record, where each row builds on those before. The 60 s win sets the
// first marks and is no news. The 50 s win beats 60 and makes a streak of 2. The 55 s win is
// slower but makes it 3. The loss ends the streak, and its 30 s do not count as a time. The 40 s
// win beats 50, while its streak of 1 stays below 3.
TEST(Statistics, NewBestsAreNewsOnlyWhenTheyBetterAnEarlierMark) {
    DataFolder folder;
    Game g(folder);
    zarvo::MatchStatistics s(g.game.engine().statistics());
    const struct {
        bool won;
        double seconds;
        bool fastest;
        bool streak;
    } matches[] = {{true, 60.0, false, false},
                   {true, 50.0, true, true},
                   {true, 55.0, false, true},
                   {false, 30.0, false, false},
                   {true, 40.0, true, false}};
    for (const auto& m : matches) {
        const zarvo::NewBests news = s.recordSingle(4, m.won, m.seconds, 3);
        EXPECT_EQ(news.fastestWin, m.fastest) << m.seconds;
        EXPECT_EQ(news.bestStreak, m.streak) << m.seconds;
    }
    EXPECT_EQ(s.level(4).bestStreak, 3);
    EXPECT_EQ(s.level(4).streak, 1);
    // Times go in as seconds and are kept as whole milliseconds: 40.0 becomes 40000.
    EXPECT_EQ(s.level(4).fastestWinMs, 40000);
    EXPECT_TRUE(s.reset());
    EXPECT_EQ(s.level(4).played, 0);
}

// The very first single-player win ever, with or without careful play, is news on the result
// line; later ones, a loss, or a two-player match are not.
TEST(Statistics, TheFirstWinEverHasABadge) {
    const struct {
        const char* name;
        // The level handed to the recorder; 0 marks a two-player match.
        int level;
        bool won;
        int earlierWinLevel; // 0: none
        bool earlierCareful;
        bool badge;
    } cases[] = {{"FirstWin", 3, true, 0, false, true},
                 {"AfterAWinAtAnotherLevel", 3, true, 5, false, false},
                 {"AfterACarefulWin", 3, true, 1, true, false},
                 {"ALoss", 3, false, 0, false, false},
                 {"TwoPlayers", 0, true, 0, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DataFolder folder;
        Game g(folder);
        // Puts the earlier win straight into the record it belongs to, so a win at another level
        // or in careful play must be found there when the badge is decided.
        if (c.earlierWinLevel > 0) {
            zarvo::MatchStatistics(g.game.engine().statistics(), c.earlierCareful)
                .recordSingle(c.earlierWinLevel, true, 50.0, 20);
        }
        g.game.engine().sceneManager().loadNow("SinglePlayer");
        zarvo::MatchRecorder recorder;
        recorder.level = c.level;
        // Answers for the finished match, so none has to be played: the recorder asks this
        // function who won. It refers to c, which lives as long as this turn of the loop.
        recorder.nearSeatWon = [&c] { return c.won; };
        // The recorder has to be started on the scene before it can record the match.
        recorder.start(g.game.scene());
        const zarvo::ResultLine line = recorder.record(g.game.scene());
        EXPECT_EQ(line.text.find("First win!") != std::string::npos, c.badge) << line.text;
        EXPECT_EQ(line.badge, c.badge);
    }
}

// Two games open on one folder: every match of each counts, and a Reset in one is not undone by
// the other's next match.
TEST(Statistics, TwoGamesOnOneFolderBothCountAndAResetHolds) {
    DataFolder folder;
    constexpr int kEach = 3;
    {
        Game a(folder);
        Game b(folder);
        zarvo::sim::Simulation first(a.game.engine(), kEach, 11);
        zarvo::sim::Simulation second(b.game.engine(), kEach, 12);
        first.begin();
        second.begin();
        // The games take turns frame by frame, so their matches overlap and each writes while the
        // other has the folder open. One that is finished is left alone until the other is done
        // too.
        while (!first.resultShown() || !second.resultShown()) {
            // The pairs hold pointers, so the loop's copies still act on the same two games and
            // simulations.
            for (auto [game, simulation] : {std::pair{&a, &first}, std::pair{&b, &second}}) {
                if (!simulation->resultShown()) {
                    game->game.step();
                    simulation->afterFrame();
                }
            }
        }
        // A third game, alive for this line only, reads the files afresh and must find all 6
        // matches, not just the 3 of whichever game wrote last.
        EXPECT_EQ(Game(folder).level(3).played, 2 * kEach);
        zarvo::MatchStatistics(a.game.engine().statistics()).reset();
        // The second game has still seen the earlier matches. If it wrote back its own totals, the
        // six would return; only the new loss may be added to the emptied record.
        zarvo::MatchStatistics(b.game.engine().statistics()).recordSingle(3, false, 30.0, 5);
    }
    const zarvo::LevelRecord r = Game(folder).level(3);
    EXPECT_EQ(r.played, 1);
    EXPECT_EQ(r.lost, 1);
    EXPECT_EQ(r.won, 0);
}

// Another game holding the statistics' lock never stops play: the match counts at once in this
// game and reaches the file a few frames after the lock is free.
TEST(Statistics, AnotherGamesLockDefersTheRecordToALaterFrame) {
    DataFolder folder;
    Game g(folder);
    // A lock taken with flock belongs to the opened file, not to the process, so this separate
    // open stands in for another game even though both run in one process.
    const platform::UniqueFd other(
        ::open((folder.path() / "statistics.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644));
    // LOCK_NB makes a lock held elsewhere fail the test at once instead of hanging it.
    ASSERT_EQ(::flock(other.get(), LOCK_EX | LOCK_NB), 0);
    zarvo::MatchStatistics(g.game.engine().statistics()).recordSingle(3, true, 42.0, 20);
    EXPECT_EQ(g.level(3).played, 1);
    g.game.step();
    // A frame has passed and the file is still missing, so the figure just read came from this
    // game's memory.
    EXPECT_FALSE(fs::exists(folder.path() / "statistics.json"));
    ::flock(other.get(), LOCK_UN);
    // Waits for the file for at most 60 frames, so a record that never gets written fails the
    // check below instead of looping for ever.
    for (int frame = 0; frame < 60 && !fs::exists(folder.path() / "statistics.json"); ++frame) {
        g.game.step();
    }
    // A new store on the folder reads the file itself, past anything the running game remembers.
    EXPECT_EQ(platform::SettingsStore(folder.path(), "statistics.json").getInt("level3.played"), 1);
}

TEST(Statistics, ResetOnThePageAsksOnce) {
    DataFolder folder;
    Game g(folder);
    // A match to lose: without it the count would be 0 before the reset as well as after.
    zarvo::MatchStatistics(g.game.engine().statistics()).recordSingle(3, true, 42.0, 20);
    g.game.engine().sceneManager().loadNow("MainMenu");
    g.game.run(3.0);
    g.click("StatisticsButton");
    EXPECT_TRUE(g.object("StatisticsPage").activeSelf());
    g.click("StatisticsReset");
    EXPECT_EQ(g.level(3).played, 1); // only asked
    g.click("StatisticsReset");
    EXPECT_EQ(g.level(3).played, 0);
    g.game.engine().pushBack(); // Back leaves the page, not the app
    g.game.step();
    EXPECT_FALSE(g.object("StatisticsPage").activeSelf());
    EXPECT_FALSE(g.game.engine().application().quitRequested());
}

// Each page is opened twice in the same game, closed first by its own button and then by Back,
// which also shows that closing leaves it ready to open again. The quit check counts because Back
// on the bare menu ends the app.
TEST(MenuPages, EachOpensFromItsCornerButtonAndLeavesByItsButtonOrBack) {
    const struct {
        const char* button;
        const char* page;
        const char* close;
    } pages[] = {{"StatisticsButton", "StatisticsPage", "StatisticsClose"},
                 {"HelpButton", "HelpPage", "HelpBack"}};
    // True only while both stacks and the menu button take taps; a single one switched off makes
    // it false.
    const auto stacksTakeTaps = [](Game& g) {
        return g.object("SinglePlayerStack").getComponent<platform::BoxCollider2D>()->enabled &&
               g.object("MultiPlayerStack").getComponent<platform::BoxCollider2D>()->enabled &&
               g.object("MenuButton").getComponent<platform::BoxCollider2D>()->enabled;
    };
    for (const auto& p : pages) {
        DataFolder folder;
        Game g(folder);
        g.game.engine().sceneManager().loadNow("MainMenu");
        // At 2 seconds the opening is still running and the corner buttons are hidden; one second
        // more and they can be clicked.
        g.game.run(2.0);
        EXPECT_FALSE(g.object(p.button).activeSelf()) << "not before the opening is over";
        g.game.run(1.0);
        for (const bool byBack : {false, true}) {
            g.click(p.button);
            ASSERT_TRUE(g.object(p.page).activeSelf()) << p.page;
            EXPECT_FALSE(stacksTakeTaps(g)) << "nothing under the page takes taps";
            if (byBack) {
                g.game.engine().pushBack();
                g.game.step();
            } else {
                g.click(p.close);
            }
            EXPECT_FALSE(g.object(p.page).activeSelf()) << p.page << (byBack ? " by Back" : "");
            EXPECT_TRUE(stacksTakeTaps(g));
            EXPECT_FALSE(g.game.engine().application().quitRequested());
        }
    }
}

// The first fitting card of the person's row, if any.
platform::SceneObject* fittingCard(zarvo::Game_Controller& referee,
                                   const zarvo::Player_Place_Controller& row) {
    // Goes through the row in its own order and takes the first card whose value is a neighbour of
    // either pile's card. Both piles must have a card, so call it once the match is dealt. Null
    // means that the person has nothing to play.
    for (platform::SceneObject* card : row.getCards()) {
        const int v = zarvo::cardOf(*card).getValue();
        if (zarvo::areNeighbours(v, zarvo::cardOf(*referee.getLeftCard()).getValue()) ||
            zarvo::areNeighbours(v, zarvo::cardOf(*referee.getRightCard()).getValue())) {
            return card;
        }
    }
    return nullptr;
}

// A hint's words, its lines joined.
std::string hintText(const platform::SceneObject& hint) {
    std::string text;
    for (const platform::SceneObject* line : hint.children()) {
        // The space goes in only once there is text before it: lines "A" and "B" give "A B". Every
        // child has to be a line of text.
        text += (text.empty() ? "" : " ") + line->getComponent<platform::Text>()->text;
    }
    return text;
}

// The comparisons are strict, so boxes that merely touch do not overlap: one from 0 to 2 and one
// from 2 to 4 are clear of each other.
bool overlap(const platform::Bounds& a, const platform::Bounds& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// The rule hint, while the countdown runs, on phones from 9:16 to 9:21 and on wide screens (a
// phone turned sideways, a laptop's window, a square one, a tablet lying down), for either hand:
// on screen, legible, and clear of the countdown, of every card of the person's row and stack,
// of the piles and of the plates with the seats' names and counts.
struct HintScreen {
    int width, height;
    bool leftHanded;
};

class RuleHintTest : public ::testing::TestWithParam<HintScreen> {};

// Collects the named boxes of all that the hint must not cover and compares the hint's box with
// each, so a failure tells which object is in the way. Position, view and letter size are all
// measured in world units.
TEST_P(RuleHintTest, LiesClearOfTheCountdownTheRowAndTheSeatPlate) {
    DataFolder folder;
    platform::headless::HeadlessOptions options = on(folder);
    options.screen = {GetParam().width, GetParam().height};
    platform::headless::HeadlessGame game(options);
    zarvo::registerScenes(game.engine());
    // The hand decides where the stack lies, so it has to be stored before the match is laid out.
    game.engine().settings().setInt(zarvo::keys::kLeftHanded, GetParam().leftHanded ? 1 : 0);
    game.engine().sceneManager().loadNow("SinglePlayer");
    // Late enough for the deal and the hint to be there, early enough for the countdown still to
    // be on screen.
    game.run(1.5);
    platform::Scene& scene = game.scene();
    const platform::SceneObject* hint = scene.find("Hint");
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hintText(*hint), zarvo::FirstMatchHints::kRuleHint);
    const platform::Bounds h = objectBounds(*hint);

    std::vector<std::pair<std::string, platform::Bounds>> keepClear{
        {"countdown", objectBounds(*scene.find(zarvo::objects::kCountdownIcon))}};
    const auto& row = *scene.find("PlayerPlace")->getComponent<zarvo::Player_Place_Controller>();
    for (const platform::SceneObject* card : row.getCards()) {
        keepClear.emplace_back("a row card", objectBounds(*zarvo::cardOf(*card).front));
    }
    // One card's box stands for the whole stack, taken from its back, as that is the side the
    // stack shows.
    keepClear.emplace_back("the stack",
                           objectBounds(*zarvo::cardOf(*row.getStackCards().back()).back));
    const auto& referee =
        *scene.find(zarvo::objects::kReferee)->getComponent<zarvo::Game_Controller>();
    for (const platform::SceneObject* pile : {referee.getLeftCard(), referee.getRightCard()}) {
        keepClear.emplace_back("a pile", objectBounds(*zarvo::cardOf(*pile).front));
    }
    for (const platform::SceneObject* o : scene.find(zarvo::objects::kTableCanvas)->children()) {
        if (o->name() == zarvo::objects::kSeatPlate) {
            keepClear.emplace_back("a seat plate", objectBounds(*o));
        }
    }
    for (const auto& [what, b] : keepClear) {
        EXPECT_FALSE(overlap(h, b)) << "the hint covers " << what;
    }
    const platform::Screen& screen = game.engine().screen();
    // Pixels count downwards from the top and the world upwards, so the pixel (0, height) gives
    // the view's lower left corner and (width, 0) its upper right.
    const platform::Vec2 low =
        game.engine().screenToWorld({0.0f, static_cast<float>(screen.height)});
    const platform::Vec2 high =
        game.engine().screenToWorld({static_cast<float>(screen.width), 0.0f});
    EXPECT_GE(h.min.x, low.x);
    EXPECT_LE(h.max.x, high.x);
    EXPECT_GE(h.min.y, low.y);
    EXPECT_LE(h.max.y, high.y);
    // 12 px on a phone 540 px wide and more, and on any other screen 12 of its pixels.
    const float k = hint->parent()->localScale().y;
    // The letter height in world units: the text's size is in canvas units, and the canvas's scale
    // turns it into the world's.
    const float font = hint->child(0)->getComponent<platform::Text>()->fontSize * k;
    const float pixels = static_cast<float>(screen.height) / (high.y - low.y);
    const platform::Screen& frame = scene.frame();
    // The frame fills the screen only on phone shapes. There the size is judged against the
    // table's width, so it grows with the resolution: a screen 1080 wide needs letters of 24
    // pixels, one 540 wide 12. Other screens must reach 12 of their own pixels.
    if (frame.width == screen.width && frame.height == screen.height) {
        const float table = high.x - low.x;
        EXPECT_GE(font / table * 540.0f, 12.0f);
    } else {
        EXPECT_GE(font * pixels, 12.0f);
    }
    ::testing::Test::RecordProperty("hintPx", std::to_string(font * pixels));
}

// The hand belongs in the name because GoogleTest wants the names in a suite to be unique and the
// same size runs once for each hand, as in "1080x1920" and "1080x1920_leftHanded".
std::string hintScreenName(const ::testing::TestParamInfo<HintScreen>& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height) +
           (info.param.leftHanded ? "_leftHanded" : "");
}

INSTANTIATE_TEST_SUITE_P(Phones, RuleHintTest,
                         ::testing::Values(HintScreen{1080, 1920, false},
                                           HintScreen{1080, 1920, true},
                                           HintScreen{1080, 2520, false},
                                           HintScreen{1080, 2520, true}),
                         hintScreenName);
INSTANTIATE_TEST_SUITE_P(Wide, RuleHintTest,
                         ::testing::Values(HintScreen{844, 390, false}, HintScreen{844, 390, true},
                                           HintScreen{1280, 720, false},
                                           HintScreen{1280, 720, true},
                                           HintScreen{1000, 1000, false},
                                           HintScreen{2048, 1536, true}),
                         hintScreenName);

// The first game shows the hint, plays a card and closes; the second, on the same folder, must
// start its match without one, so the lesson is remembered on disk.
TEST(Hints, TheFirstMatchTeachesOnceAndATapGoesThroughTheHint) {
    DataFolder folder;
    {
        Game g(folder);
        g.game.engine().sceneManager().loadNow("SinglePlayer");
        // The countdown is over by now, so a tap can play a card.
        g.game.run(3.2);
        ASSERT_NE(g.game.scene().find("Hint"), nullptr); // still up: nobody tapped yet
        auto& referee = g.controller<zarvo::Game_Controller>("Game");
        auto& row = g.controller<zarvo::Player_Place_Controller>("PlayerPlace");
        platform::SceneObject* card = fittingCard(referee, row);
        ASSERT_NE(card, nullptr) << "the deal of this seed has no fitting card";
        // Counted before the tap: a tap that only closed the hint would leave the number as it
        // was.
        const int before = row.cardsLeft();
        g.game.tapWorld({card->position().x, card->position().y});
        g.game.step();
        EXPECT_EQ(row.cardsLeft(), before - 1); // the tap played the card
        EXPECT_EQ(g.game.scene().find("Hint"), nullptr);
    }
    Game again(folder);
    again.game.engine().sceneManager().loadNow("SinglePlayer");
    again.game.run(1.0);
    EXPECT_EQ(again.game.scene().find("Hint"), nullptr);
}

TEST(Hints, TheFirstTimeThePersonMustDrawTheHintSaysSoUntilTheNextTap) {
    DataFolder folder;
    Game g(folder);
    zarvo::sim::Simulation simulation(g.game.engine(), 1, 7);
    simulation.begin();
    // An empty string means that no hint is up, so the loop can compare words without checking for
    // null.
    const auto shown = [&]() -> std::string {
        const platform::SceneObject* hint = g.game.scene().find("Hint");
        return hint ? hintText(*hint) : "";
    };
    bool drawHintSeen = false;
    bool goneAfterIt = false;
    while (!simulation.resultShown() && !goneAfterIt) {
        g.game.step();
        simulation.afterFrame();
        // Stays true once the draw hint has been seen, whatever is shown later.
        drawHintSeen = drawHintSeen || shown() == zarvo::FirstMatchHints::kDrawHint;
        // Waits for the draw hint first, as the many frames without any hint before it would
        // otherwise count as gone. In the frame that first shows it the text is not empty, so the
        // loop runs on until a later one. If the hint never comes, the match's result ends the
        // loop and the checks fail.
        goneAfterIt = drawHintSeen && shown().empty();
    }
    EXPECT_TRUE(drawHintSeen);
    EXPECT_TRUE(goneAfterIt) << "the bot's tap on the stack takes the hint away";
}

} // namespace
