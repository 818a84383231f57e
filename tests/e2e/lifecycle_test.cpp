// What the platform does to the app at any moment: going to the background and back, losing the
// focus, Back, and the window closing. In every phase of the game nothing may be lost, the clock
// must stand still while the app is away, and some ordinary input must still lead on.
#include "Person.hpp"
#include "cards/GameNames.hpp"

#include "engine/RenderList.hpp"
#include "engine/Scene.hpp"
#include "scenes/Scenes.hpp"
#include "system/Analytics.hpp"
#include "system/SettingsStore.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace {

namespace fs = std::filesystem;
using platform::headless::HeadlessGame;

enum class Event { BackgroundAndBack, FocusLostOnADesktop, FocusLostOnAPhone, Back, WindowClosed };

// Where Back leads from a phase. During a scene change it waits: the change goes on, and the
// scene it ends on takes the Back. A match under way pauses, and Back again plays on.
enum class BackLeads {
    Quit,
    ClosesTheSettings,
    ToTheMenu,
    ClosesTheAd,
    Pauses,
    PausesAfterTheFade
};

class Lifecycle;

struct Phase {
    const char* name;
    // The app starts in this scene with "nextAd" at this value: 3 puts the full-screen ad off,
    // 0 makes the end of this match show one.
    const char* startScene;
    int nextAd;
    // Drives the app from its start into the phase; false when the phase never comes.
    bool (*reach)(Lifecycle&);
    BackLeads back;
    // The match is over and its result still coming in: the pacing check has not run yet.
    bool resultComingIn = false;
    // The menu stack the person taps, and a deck whose match there has renewals and a reshuffle.
    const char* stack = zarvo::objects::kSinglePlayerStack;
    std::uint32_t deckSeed = 2;
};

class Lifecycle : public ::testing::TestWithParam<std::tuple<Phase, Event>> {
public:
    static constexpr std::uint32_t kBotSeed = 11;
    // Game seconds a person is given to get anywhere; every match ends long before.
    static constexpr double kPatience = 600.0;

    const Phase& phase() const { return std::get<0>(GetParam()); }
    Event event() const { return std::get<1>(GetParam()); }
    platform::Engine& engine() { return game->engine(); }

    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "zarvo-life-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        // What an earlier run of the app left: sound off, and the ad counter.
        platform::SettingsStore earlier(folder);
        earlier.setInt(zarvo::keys::kMute, 1);
        earlier.setInt(zarvo::keys::kNextAd, phase().nextAd);
        nextAd = phase().nextAd;
    }

    void TearDown() override {
        game.reset();
        std::error_code ec;
        fs::remove_all(folder, ec);
    }

    void startApp(const char* scene) {
        platform::headless::HeadlessOptions options;
        options.assetDir = ZARVO_ASSET_DIR;
        options.dataDir = folder;
        options.seed = phase().deckSeed;
        options.pauseWhenUnfocused = event() == Event::FocusLostOnAPhone;
        game = std::make_unique<HeadlessGame>(options);
        zarvo::registerScenes(game->engine());
        EXPECT_EQ(engine().settings().getInt(zarvo::keys::kNextAd), nextAd)
            << "the counter was lost";
        EXPECT_EQ(engine().settings().getInt(zarvo::keys::kMute), 1) << "the sound switch was lost";
        engine().sceneManager().loadNow(scene);
        person.watch(*game);
        look();
    }

    // The app ends the way a closed window ends it: its engine goes.
    void closeApp() {
        analyticsFile = engine().analytics().file();
        game.reset();
    }

    // Frames in which the person only looks on.
    void watchFor(double seconds) {
        for (long i = 0; i < frames(seconds); ++i) {
            game->step();
            look();
        }
    }

    // Frames in which the person plays on, until `done` holds; false when it never does.
    // The person does not tap in the frame that reached it.
    template <class Done> bool playUntil(Done done, double seconds = kPatience) {
        if (done()) {
            return true;
        }
        for (long i = 0; i < frames(seconds); ++i) {
            game->step();
            look();
            if (done()) {
                return true;
            }
            person.act();
        }
        return false;
    }

    void tapObject(const char* name) {
        const platform::Vec3 p = game->scene().find(name)->position();
        game->tapWorld({p.x, p.y});
        look();
    }

    bool inScene(const char* name) { return game->scene().name() == name; }
    bool fading() { return engine().sceneManager().fading(); }
    bool adShowing() { return game->ads().interstitialShowing(); }

    fs::path folder;
    fs::path analyticsFile;
    std::unique_ptr<HeadlessGame> game;
    Person person{kBotSeed, {phase().stack}};
    int nextAd = 0;
    int nextAdMoves = 0;

private:
    long frames(double seconds) const {
        return std::lround(seconds / platform::headless::HeadlessOptions{}.step);
    }

    void look() {
        person.look();
        const int now = engine().settings().getInt(zarvo::keys::kNextAd);
        nextAdMoves += now != nextAd ? 1 : 0;
        nextAd = now;
    }
};

bool menuOpening(Lifecycle& t) {
    return t.playUntil([&] { return t.person.secondsInScene() >= 1.2; });
}

bool settingsOpen(Lifecycle& t) {
    t.watchFor(3.0); // the opening ends
    t.tapObject(zarvo::objects::kMenuButton);
    t.watchFor(0.6); // the overlay has faded in
    return t.person.settingsUp();
}

bool fadeIntoAMatch(Lifecycle& t) {
    return t.playUntil([&] {
        return t.inScene(zarvo::kMainMenu) && t.fading() &&
               t.engine().sceneManager().fadeColour().a >= 0.4f;
    });
}

bool countdown(Lifecycle& t) {
    return t.playUntil([&] { return t.person.inMatch() && t.person.secondsInScene() >= 1.5; });
}

bool play(Lifecycle& t) {
    return t.playUntil([&] {
        return t.person.matchRunning() && t.person.secondsInScene() >= 8.0 &&
               !t.person.reshuffling();
    });
}

bool renewal(Lifecycle& t) {
    return t.playUntil([&] { return t.person.renewing(); });
}

bool reshuffle(Lifecycle& t) {
    return t.playUntil([&] { return t.person.reshuffling(); });
}

bool resultComingIn(Lifecycle& t) {
    return t.playUntil([&] { return t.person.matchOver() && !t.person.resultShown(); });
}

bool resultShown(Lifecycle& t) {
    return t.playUntil([&] { return t.person.resultShown(); });
}

bool fullScreenAd(Lifecycle& t) {
    return t.playUntil([&] { return t.adShowing(); });
}

const Phase kPhases[] = {
    {"MenuOpening", zarvo::kMainMenu, 3, menuOpening, BackLeads::Quit},
    {"SettingsOpen", zarvo::kMainMenu, 3, settingsOpen, BackLeads::ClosesTheSettings},
    {"FadeIntoAMatch", zarvo::kMainMenu, 3, fadeIntoAMatch, BackLeads::PausesAfterTheFade},
    {"Countdown", zarvo::kMainMenu, 3, countdown, BackLeads::Pauses},
    {"Play", zarvo::kMainMenu, 3, play, BackLeads::Pauses},
    {"Renewal", zarvo::kMainMenu, 3, renewal, BackLeads::Pauses},
    {"Reshuffle", zarvo::kMainMenu, 3, reshuffle, BackLeads::Pauses},
    {"ResultComingIn", zarvo::kMainMenu, 3, resultComingIn, BackLeads::ToTheMenu, true},
    {"ResultShown", zarvo::kMainMenu, 3, resultShown, BackLeads::ToTheMenu},
    // Started in the match (zarvo --scene SinglePlayer), the ad due at its end.
    {"FullScreenAd", zarvo::kSinglePlayer, 0, fullScreenAd, BackLeads::ClosesTheAd},
    // Two people: the referee renews the blocked table itself, and reshuffles without a lock.
    {"TwoPlayerRenewal", zarvo::kMainMenu, 3, renewal, BackLeads::Pauses, false,
     zarvo::objects::kMultiPlayerStack, 4},
    {"TwoPlayerReshuffle", zarvo::kMainMenu, 3, reshuffle, BackLeads::Pauses, false,
     zarvo::objects::kMultiPlayerStack, 4},
};

const Event kEvents[] = {Event::BackgroundAndBack, Event::FocusLostOnADesktop,
                         Event::FocusLostOnAPhone, Event::Back, Event::WindowClosed};

void PrintTo(const Phase& phase, std::ostream* out) {
    *out << phase.name;
}

const char* nameOf(Event e) {
    switch (e) {
    case Event::BackgroundAndBack:
        return "BackgroundAndBack";
    case Event::FocusLostOnADesktop:
        return "FocusLostOnADesktop";
    case Event::FocusLostOnAPhone:
        return "FocusLostOnAPhone";
    case Event::Back:
        return "Back";
    case Event::WindowClosed:
        return "WindowClosed";
    }
    return "?";
}

void PrintTo(Event event, std::ostream* out) {
    *out << nameOf(event);
}

// Away for two seconds: in the background, or without the focus where that stops the game.
// Nothing moves meanwhile, not even the picture, and the game goes on when it is back.
void awayAndBack(Lifecycle& t, void (*leave)(platform::Engine&), void (*come)(platform::Engine&)) {
    platform::Engine& engine = t.engine();
    const double clock = engine.clock().now();
    const platform::RenderList picture = platform::buildRenderList(engine);
    const int loads = engine.sceneManager().loadsDone();
    const std::size_t events = engine.analytics().events().size();
    const bool ad = t.adShowing();
    leave(engine);
    t.watchFor(2.0);
    EXPECT_EQ(engine.clock().now(), clock);
    EXPECT_TRUE(t.game->audio().paused());
    EXPECT_TRUE(platform::buildRenderList(engine) == picture);
    EXPECT_EQ(engine.sceneManager().loadsDone(), loads);
    EXPECT_EQ(engine.analytics().events().size(), events);
    EXPECT_EQ(t.adShowing(), ad);
    come(engine);
    t.watchFor(0.1);
    // A full-screen ad keeps the game stopped until it is closed.
    EXPECT_EQ(engine.clock().now() > clock, !ad);
    EXPECT_EQ(t.game->audio().paused(), ad);
}

// A desktop window without the focus is still in sight: the game runs on.
void unfocusedOnADesktop(Lifecycle& t) {
    platform::Engine& engine = t.engine();
    const double clock = engine.clock().now();
    const bool ad = t.adShowing();
    engine.setFocused(false);
    t.watchFor(2.0);
    EXPECT_NEAR(engine.clock().now() - clock, ad ? 0.0 : 2.0, 1e-6);
    EXPECT_EQ(t.game->audio().paused(), ad);
    engine.setFocused(true);
}

// The app ends: what was stored survives exactly, and the app starts again at the menu.
void windowClosed(Lifecycle& t) {
    const auto settings = t.engine().settings().values();
    const auto events = t.engine().analytics().events();
    t.closeApp();
    EXPECT_EQ(platform::SettingsStore(t.folder).values(), settings);
    EXPECT_EQ(platform::Analytics::readEvents(t.analyticsFile), events);
    t.startApp(zarvo::kMainMenu);
}

void back(Lifecycle& t) {
    t.engine().pushBack();
    t.watchFor(1.0 / 60.0);
    const bool quit = t.engine().application().quitRequested();
    ASSERT_EQ(quit, t.phase().back == BackLeads::Quit);
    if (quit) {
        windowClosed(t); // the app ends as it does when its window closes
        return;
    }
    // A fade to the menu is over; after a fade into a match, that fade, and the Back kept for
    // its end paused the match.
    t.watchFor(t.phase().back == BackLeads::PausesAfterTheFade ? 2.2 : 1.2);
    switch (t.phase().back) {
    case BackLeads::ClosesTheSettings:
        EXPECT_TRUE(t.inScene(zarvo::kMainMenu));
        EXPECT_FALSE(t.person.settingsUp());
        break;
    case BackLeads::ToTheMenu:
        EXPECT_TRUE(t.inScene(zarvo::kMainMenu));
        break;
    case BackLeads::ClosesTheAd:
        EXPECT_TRUE(t.inScene(zarvo::kSinglePlayer));
        EXPECT_FALSE(t.adShowing());
        break;
    case BackLeads::Pauses:
    case BackLeads::PausesAfterTheFade: {
        EXPECT_FALSE(t.inScene(zarvo::kMainMenu));
        const double pausedAt = t.engine().clock().now();
        EXPECT_TRUE(t.engine().clock().paused());
        EXPECT_EQ(t.game->ads().visibleBanners().size(), 1u);
        t.engine().pushBack(); // plays on
        t.watchFor(0.5);
        EXPECT_FALSE(t.engine().clock().paused());
        EXPECT_GT(t.engine().clock().now(), pausedAt);
        break;
    }
    case BackLeads::Quit:
        break;
    }
}

TEST_P(Lifecycle, NothingIsLostAndOrdinaryInputLeadsOn) {
    startApp(phase().startScene);
    ASSERT_TRUE(phase().reach(*this)) << "the game never came to this phase";
    switch (event()) {
    case Event::BackgroundAndBack:
        awayAndBack(
            *this, [](platform::Engine& e) { e.setInBackground(true); },
            [](platform::Engine& e) { e.setInBackground(false); });
        break;
    case Event::FocusLostOnAPhone:
        awayAndBack(
            *this, [](platform::Engine& e) { e.setFocused(false); },
            [](platform::Engine& e) { e.setFocused(true); });
        break;
    case Event::FocusLostOnADesktop:
        unfocusedOnADesktop(*this);
        break;
    case Event::Back:
        back(*this);
        break;
    case Event::WindowClosed:
        windowClosed(*this);
        break;
    }
    ASSERT_TRUE(playUntil([&] { return person.backAtTheMenu(); }))
        << "no ordinary input led back to the menu after a finished match";

    EXPECT_FALSE(person.violation()) << *person.violation();
    // Every way through here finishes exactly one match, and shows an ad only when one was due.
    EXPECT_EQ(person.matchesFinished(), 1);
    EXPECT_EQ(person.adsSeen(), phase().nextAd == 0 ? 1 : 0);
    engine().pushBack();
    game->step();
    EXPECT_TRUE(engine().application().quitRequested()) << "Back on the menu no longer quits";
    closeApp();
    EXPECT_EQ(platform::Analytics::readEvents(analyticsFile),
              std::vector<std::string>{"ended_round"});
    // The counter moves once per finished match: at its result screen. An app closed while the
    // result is still coming in ends before that check.
    const bool closedBeforeTheCheck = event() == Event::WindowClosed && phase().resultComingIn;
    EXPECT_EQ(nextAdMoves, closedBeforeTheCheck ? 0 : 1);
    platform::SettingsStore stored(folder);
    EXPECT_EQ(stored.getInt(zarvo::keys::kNextAd), nextAd);
    EXPECT_EQ(stored.getInt(zarvo::keys::kMute), 1);
}

INSTANTIATE_TEST_SUITE_P(PhaseByEvent, Lifecycle,
                         ::testing::Combine(::testing::ValuesIn(kPhases),
                                            ::testing::ValuesIn(kEvents)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    nameOf(std::get<1>(info.param));
                         });

} // namespace
