#include "EngineFixture.hpp"

#include "system/Analytics.hpp"

#include <fstream>

namespace fs = std::filesystem;

class ServicesTest : public EngineTest {};

TEST_F(ServicesTest, AnalyticsAppendsOneJsonLinePerEventAndSurvivesATornLine) {
    auto& analytics = game.engine().analytics();
    analytics.logEvent("ended_round");
    {
        std::ofstream torn(analytics.file(), std::ios::app | std::ios::binary);
        torn << "{\"event\":\"ended_ro"; // the app was killed mid-append
    }
    EXPECT_EQ(platform::Analytics::readEvents(analytics.file()),
              (std::vector<std::string>{"ended_round"}));
    analytics.logEvent("ended_round");
    EXPECT_EQ(platform::Analytics::readEvents(analytics.file()),
              (std::vector<std::string>{"ended_round", "ended_round"}));
    EXPECT_EQ(analytics.events().size(), 2u);

    // The next start of the game finds the torn line and appends after it as well.
    {
        std::ofstream torn(analytics.file(), std::ios::app | std::ios::binary);
        torn << "{\"event\":\"open"; // killed again
    }
    platform::Analytics restarted(analytics.file().parent_path());
    restarted.logEvent("opened");
    EXPECT_EQ(platform::Analytics::readEvents(analytics.file()),
              (std::vector<std::string>{"ended_round", "ended_round", "opened"}));
}

TEST_F(ServicesTest, TwoEnginesShareNothing) {
    platform::headless::HeadlessGame other;
    game.engine().settings().setInt("mute", 1);
    game.engine().log().line("one");
    EXPECT_EQ(other.engine().settings().getInt("mute"), 0);
    EXPECT_TRUE(other.engine().log().lines().empty());
    EXPECT_NE(game.dataDir(), other.dataDir());
}

// A simulation's game keeps nothing: no folder is made, and what the game writes lives in memory.
TEST_F(ServicesTest, AGameThatKeepsNothingHasNoFolderAndStillRemembersForTheRun) {
    platform::headless::HeadlessOptions options;
    options.keepNothing = true;
    platform::headless::HeadlessGame bare(options);
    EXPECT_TRUE(bare.dataDir().empty());
    auto& engine = bare.engine();
    engine.settings().setInt("mute", 1);
    engine.statistics().apply({platform::StoreChange::add("played", 1)});
    engine.statistics().apply({platform::StoreChange::add("played", 1)});
    engine.analytics().logEvent("ended_round");
    EXPECT_EQ(engine.settings().getInt("mute"), 1);
    EXPECT_EQ(engine.statistics().getInt("played"), 2);
    EXPECT_EQ(engine.analytics().events(), (std::vector<std::string>{"ended_round"}));
    EXPECT_TRUE(engine.analytics().file().empty());
}

// The log echoes every line but keeps only the latest ones: a game running for weeks, or a
// simulation of a million matches, does not grow with it.
TEST_F(ServicesTest, TheLogKeepsItsLatestLinesOnly) {
    platform::Log log;
    const std::size_t kept = platform::Log::kKeptLines;
    for (std::size_t i = 0; i < kept + 10; ++i) {
        log.line(std::to_string(i));
    }
    const std::vector<std::string> lines = log.lines();
    ASSERT_EQ(lines.size(), kept);
    EXPECT_EQ(lines.front(), "10");
    EXPECT_EQ(lines.back(), std::to_string(kept + 9));
}

// Likewise the headless backend's record of the sounds played, which a simulation adds to with
// every match.
TEST_F(ServicesTest, TheHeadlessAudioKeepsItsLatestSoundsOnly) {
    platform::headless::RecordingAudio audio;
    const std::size_t kept = platform::headless::RecordingAudio::kKeptPlays;
    const int channel = audio.openChannel();
    for (std::size_t i = 0; i < kept + 10; ++i) {
        audio.play(channel, platform::AudioClip{"sounds/" + std::to_string(i) + ".wav"});
    }
    ASSERT_EQ(audio.played().size(), kept);
    EXPECT_EQ(audio.played().front().clip, "sounds/10.wav");
    EXPECT_EQ(audio.played().front().order, 10u);
    EXPECT_EQ(audio.played().back().order, kept + 9);
}

TEST_F(ServicesTest, ClockClampsLongFramesAndStandsStillInTheBackground) {
    load();
    auto& clock = game.engine().clock();
    game.engine().frame(5.0);
    EXPECT_NEAR(clock.now(), 1.0 / 3.0, 1e-9);
    game.engine().setInBackground(true);
    game.engine().frame(0.5);
    EXPECT_NEAR(clock.now(), 1.0 / 3.0, 1e-9);
    EXPECT_TRUE(game.audio().paused());
    game.engine().setInBackground(false);
    game.engine().frame(0.25);
    EXPECT_NEAR(clock.now(), 1.0 / 3.0 + 0.25, 1e-9);
}

TEST_F(ServicesTest, BackGoesToTheScenesHandlerAndQuitsWithoutOne) {
    platform::Scene& s = load();
    int backs = 0;
    auto& menu = s.createObject("Menu").addComponent<platform::Behaviour>();
    s.setBackHandler(menu, [&backs] { return ++backs == 1; });
    game.engine().pushBack();
    game.step();
    EXPECT_EQ(backs, 1);
    EXPECT_FALSE(game.engine().application().quitRequested());
    game.engine().pushBack(); // the handler declines this time
    game.step();
    EXPECT_TRUE(game.engine().application().quitRequested());
}

namespace {
// Takes Back once, counting in itself: a handler outliving it would touch freed memory.
class BackTaker : public platform::Behaviour {
public:
    int backs = 0;
};
} // namespace

TEST_F(ServicesTest, TheBackHandlerGoesWithTheBehaviourThatSetIt) {
    platform::Scene& s = load();
    auto& taker = s.createObject("Screen").addComponent<BackTaker>();
    s.setBackHandler(taker, [&taker] { return ++taker.backs > 0; });
    game.engine().pushBack();
    game.step();
    ASSERT_EQ(taker.backs, 1);
    s.destroy(taker);
    game.step();
    game.engine().pushBack(); // ASan: the handler calling into the freed behaviour
    game.step();
    EXPECT_TRUE(game.engine().application().quitRequested());
}

// Typing reaches the scene's key handler in the next frame, in order; it goes with the
// behaviour that set it, and during a scene change it is dropped rather than kept for a scene
// it was not meant for.
TEST_F(ServicesTest, TypingGoesToTheKeyHandlerOfTheSceneInTheNextFrame) {
    using Kind = platform::TypedKey::Kind;
    platform::Scene& s = load();
    auto& taker = s.createObject("Keypad").addComponent<BackTaker>();
    std::string typed;
    s.setKeyHandler(taker, [&typed](const platform::TypedKey& key) {
        typed += key.kind == Kind::Character ? key.character : key.kind == Kind::Delete ? '<' : '|';
    });
    game.engine().pushKey({Kind::Character, 'A'});
    game.engine().pushKey({Kind::Delete, 0});
    game.engine().pushKey({Kind::Character, '7'});
    game.engine().pushKey({Kind::Enter, 0});
    EXPECT_EQ(typed, "");
    EXPECT_TRUE(game.engine().inputPending());
    game.step();
    EXPECT_EQ(typed, "A<7|");

    game.engine().sceneManager().load("Test", platform::kBlack, 2.0f);
    game.step();
    ASSERT_TRUE(game.engine().sceneManager().fading());
    game.engine().pushKey({Kind::Character, 'B'});
    game.step();
    EXPECT_EQ(typed, "A<7|");
    for (int i = 0; i < 120 && game.engine().sceneManager().fading(); ++i) {
        game.step();
    }
    // The new scene has no handler: typing there goes nowhere (ASan: not to the old one's).
    game.engine().pushKey({Kind::Character, 'C'});
    game.step();
    EXPECT_EQ(typed, "A<7|");
}
