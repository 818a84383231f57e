// The engine says how long nothing will change unless input comes, so that a backend can sleep
// instead of running frames; a frame after such a stretch makes up the time it slept.
#include "EngineFixture.hpp"

#include "engine/Ads.hpp"
#include "engine/SpriteRenderer.hpp"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

// What stillFor answers when nothing but input can bring a change, and the default for a look that
// sets no time by which it needs a frame.
constexpr double kForever = std::numeric_limits<double>::infinity();

using platform::Scene;
using platform::Sequence;

// The function is taken by value and kept in the coroutine frame, so a temporary lambda may be
// passed. Whatever that lambda captures by reference must still outlive the wait.
Sequence waitThen(double seconds, std::function<void()> then) {
    co_await platform::wait(seconds);
    then();
}

// Looks at every frame that runs, as the table's furniture does; `within` as nextFrame's.
Sequence lookEachFrame(int& looks, double within = kForever) {
    for (;;) {
        // Counted before the wait, so starting the sequence already makes one look. The counter is
        // a reference and must outlive the sequence.
        ++looks;
        co_await platform::nextFrame(within);
    }
}

// A behaviour on an object of its own, to start sequences with.
platform::Behaviour& behaviour(Scene& s, const char* name) {
    return s.createObject(name).addComponent<platform::Behaviour>();
}

struct StillCase {
    const char* name;
    // Sets the scene up after its first frame; the engine is then asked at once.
    std::function<void(platform::Engine&, Scene&)> arrange;
    // In seconds: 0 means that a frame is needed now, kForever that only input can change
    // anything.
    double stillFor;
};

class StillTest : public EngineTest {};

TEST_F(StillTest, SaysHowLongNothingChangesByItself) {
    const StillCase cases[] = {
        {"nothing under way", [](auto&, auto&) {}, kForever},
        {"a sequence waits",
         [](auto&, Scene& s) { behaviour(s, "host").startSequence(waitThen(2.0, [] {})); }, 2.0},
        {"the earliest of two sequences",
         [](auto&, Scene& s) {
             // The later deadline is started first, so an answer taken from the first sequence
             // instead of the earliest would be 3.0 and fail.
             behaviour(s, "a").startSequence(waitThen(3.0, [] {}));
             behaviour(s, "b").startSequence(waitThen(0.5, [] {}));
         },
         0.5},
        {"a sequence due in the next frame",
         [](auto&, Scene& s) { behaviour(s, "host").startSequence(waitThen(0.0, [] {})); }, 0.0},
        {"a tween runs",
         [](auto&, Scene& s) {
             s.tweens().move(s.createObject("card"), {1.0f, 0.0f, 0.0f}, 0.2f);
         },
         0.0},
        {"a scene fade runs",
         [](platform::Engine& e, auto&) { e.sceneManager().load("Test", platform::kBlack, 2.0f); },
         0.0},
        {"a tap waits for the next frame",
         [](platform::Engine& e, auto&) {
             e.pushPointer({0, {1.0f, 1.0f}, platform::PointerEvent::Phase::Down});
         },
         0.0},
        {"Back waits for the next frame", [](platform::Engine& e, auto&) { e.pushBack(); }, 0.0},
        {"an ad loads", [](platform::Engine& e, auto&) { e.ads().initialize([] {}); }, 0.5},
        {"a sequence looks at the next frame only",
         [](auto&, Scene& s) {
             // Static because the sequence keeps a reference to it after this lambda has returned,
             // and goes on counting in later frames.
             static int looks = 0;
             behaviour(s, "furniture").startSequence(lookEachFrame(looks));
         },
         kForever},
        {"a look that asks for a frame by a time",
         [](auto&, Scene& s) {
             static int looks = 0;
             behaviour(s, "caption").startSequence(lookEachFrame(looks, 1.5));
         },
         1.5},
        {"an ad loads before a sequence is due",
         [](platform::Engine& e, Scene& s) {
             // Two sources are under way, and the nearer one decides: 0.5 s for the ad against 2.0
             // s for the sequence.
             e.ads().initialize([] {});
             behaviour(s, "host").startSequence(waitThen(2.0, [] {}));
         },
         0.5},
        {"in the background no sequence comes due",
         [](platform::Engine& e, Scene& s) {
             // In the foreground the answer here would be 2.0. In the background the clock stands
             // still, so the deadline never comes closer.
             behaviour(s, "host").startSequence(waitThen(2.0, [] {}));
             e.setInBackground(true);
         },
         kForever},
        {"in the background nothing moves",
         [](platform::Engine& e, Scene& s) {
             s.tweens().move(s.createObject("card"), {1.0f, 0.0f, 0.0f}, 0.2f);
             e.setInBackground(true);
         },
         kForever},
        {"in the background ads still load",
         [](platform::Engine& e, auto&) {
             e.ads().initialize([] {});
             e.setInBackground(true);
         },
         0.5},
    };
    for (const StillCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new game for each case, so that no tween, input or sequence of one case shortens the
        // answer of the next.
        platform::headless::HeadlessGame fresh;
        fresh.engine().sceneManager().registerScene("Test", [](Scene&) {});
        fresh.engine().sceneManager().loadNow("Test");
        fresh.step();
        c.arrange(fresh.engine(), fresh.scene());
        // Asked with no step in between, as a frame would take the queued input and use up part of
        // the waits.
        const double still = fresh.engine().stillFor();
        // The difference of two infinities is not a number, so the endless cases are checked apart
        // from the comparison with a tolerance.
        if (std::isinf(c.stillFor)) {
            EXPECT_TRUE(std::isinf(still)) << still;
        } else {
            EXPECT_NEAR(still, c.stillFor, 2 * platform::Clock::kSlack);
        }
    }
}

TEST_F(StillTest, ALookSeesTheFrameAfterAnythingHappenedAndNoMoreAfterThat) {
    Scene& s = load();
    game.step();
    int looks = 0;
    behaviour(s, "furniture").startSequence(lookEachFrame(looks));
    auto& card = s.createObject("card");
    // About three frames of movement at 60 frames a second, so the loop below checks the answer
    // several times while the tween runs.
    s.tweens().move(card, {1.0f, 0.0f, 0.0f}, 0.05f);
    while (s.tweens().running() > 0) {
        EXPECT_EQ(game.engine().stillFor(), 0.0) << "the card moves";
        game.step();
    }
    // The tween ended in the last frame of the loop, which counts as something happening. The look
    // is therefore owed exactly one more frame, after which the engine may rest.
    const int looksWhileMoving = looks;
    EXPECT_EQ(game.engine().stillFor(), 0.0) << "the frame after the card's last step";
    game.step();
    EXPECT_EQ(looks, looksWhileMoving + 1);
    EXPECT_TRUE(std::isinf(game.engine().stillFor())) << "nothing happened in that frame";
}

// Every half second, a sequence that only looks (lookAfter) or one that may change the game
// (wait).
Sequence everyHalfSecond(int& resumed, bool onlyLooks) {
    for (;;) {
        if (onlyLooks) {
            co_await platform::lookAfter(0.5);
        } else {
            co_await platform::wait(0.5);
        }
        // Counts both kinds of wait, so the test can find the frame of the timed step even when
        // that step only looked.
        ++resumed;
    }
}

TEST_F(StillTest, AFrameAfterATimedStepIsRunForTheLooksUnlessTheStepOnlyLooked) {
    struct Case {
        const char* name;
        bool onlyLooks;
        bool frameAfter;
    };
    for (const Case c : {Case{"wait", false, true}, Case{"lookAfter", true, false}}) {
        // Each pass sets up a scene anew. The sequences hold references to the counters declared
        // below, so no frame may run between the end of a pass and the replacement of its scene.
        Scene& s = load();
        game.step();
        int looks = 0;
        int resumed = 0;
        behaviour(s, "furniture").startSequence(lookEachFrame(looks));
        behaviour(s, "referee").startSequence(everyHalfSecond(resumed, c.onlyLooks));
        // The step is due after about 30 frames. The limit of 120 keeps the test from hanging if
        // it never comes.
        for (int i = 0; i < 120 && resumed == 0; ++i) {
            game.step();
        }
        ASSERT_EQ(resumed, 1) << c.name;
        // After a wait the furniture's look needs a frame at once, which gives 0. After a
        // lookAfter only the next timed step is due, nearly 0.5 s away, hence the bound of 0.4
        // below.
        const double still = game.engine().stillFor();
        if (c.frameAfter) {
            EXPECT_EQ(still, 0.0) << c.name;
        } else {
            EXPECT_GT(still, 0.4) << c.name;
        }
    }
}

TEST_F(StillTest, AFrameAfterAStillStretchMakesUpTheWholeStretch) {
    Scene& s = load();
    game.step();
    std::vector<double> resumedAt;
    auto& clock = game.engine().clock();
    behaviour(s, "host").startSequence(waitThen(2.5, [&] { resumedAt.push_back(clock.now()); }));
    const double started = clock.now();
    const double still = game.engine().stillFor();
    ASSERT_NEAR(still, 2.5, 1e-6);
    // The backend slept the whole stretch and a little more: one frame, on time.
    game.engine().frame(still + 0.004);
    ASSERT_EQ(resumedAt.size(), 1u);
    // The clock moves on by the full 2.504 s in one frame, well past the cap on an ordinary long
    // frame, and the sequence sees that time when it resumes.
    EXPECT_NEAR(resumedAt[0] - started, still + 0.004, 1e-12);
}

TEST_F(StillTest, AStallLongerThanTheStillStretchIsClampedAsAnyStall) {
    Scene& s = load();
    game.step();
    auto& clock = game.engine().clock();
    behaviour(s, "host").startSequence(waitThen(2.0, [] {}));
    const double started = clock.now();
    game.engine().frame(60.0); // a debugger held the game for a minute
    // Of the 60 s only the 2.0 s in which nothing was due count in full; what lies beyond is cut
    // to kMaxDelta. The test never calls stillFor, so the engine must work out the stretch by
    // itself.
    EXPECT_NEAR(clock.now() - started, 2.0 + platform::Clock::kMaxDelta, 1e-6);
}

TEST_F(StillTest, TimeAwayInTheBackgroundIsNotMadeUp) {
    Scene& s = load();
    game.step();
    auto& clock = game.engine().clock();
    // The wait is longer than the 4 s away. Without the background rule the whole 4 s would pass
    // for a still stretch and be made up, and the check below would fail.
    behaviour(s, "host").startSequence(waitThen(10.0, [] {}));
    game.engine().setInBackground(true);
    game.engine().frame(4.0);
    game.engine().setInBackground(false);
    // Taken after the return to the foreground, so only the first frame back is measured.
    const double before = clock.now();
    game.engine().frame(4.0); // the backend's first frame back measured the time away
    EXPECT_NEAR(clock.now() - before, platform::Clock::kMaxDelta, 1e-9);
}

// The rule checks look at less after a frame that only carried tweens on: every other kind of
// frame must say that it acted.
TEST_F(StillTest, AFrameSaysWhetherItDidMoreThanCarryTweensOn) {
    struct ActedCase {
        const char* name;
        std::function<void(platform::Engine&, Scene&)> arrange;
        bool acted;
    };
    const ActedCase cases[] = {
        {"nothing under way", [](auto&, auto&) {}, false},
        {"a tween goes on",
         [](auto&, Scene& s) {
             // Lasts far longer than the single frame the test runs, so the tween moves but
             // doesn't end.
             s.tweens().move(s.createObject("card"), {1, 0, 0}, 1.0f);
         },
         false},
        {"a tween ends",
         [](auto&, Scene& s) {
             // Shorter than one frame of about 0.017 s, so the tween ends in the frame under test,
             // which then counts as more than carrying it on.
             s.tweens().move(s.createObject("card"), {1, 0, 0}, 0.01f);
         },
         true},
        {"a sequence looks at the frame",
         [](auto&, Scene& s) {
             static int looks = 0;
             behaviour(s, "furniture").startSequence(lookEachFrame(looks));
         },
         false},
        {"a sequence steps",
         [](auto&, Scene& s) { behaviour(s, "host").startSequence(waitThen(0.0, [] {})); }, true},
        {"a tap comes",
         [](platform::Engine& e, auto&) {
             e.pushPointer({0, {1.0f, 1.0f}, platform::PointerEvent::Phase::Down});
         },
         true},
        {"a key comes", [](platform::Engine& e, auto&) { e.pushKey({}); }, true},
        {"the screen changes",
         [](platform::Engine& e, auto&) {
             e.setScreen({720, 1280});
         },
         true},
        {"a scene loads", [](platform::Engine& e, auto&) { e.sceneManager().loadNow("Test"); },
         true},
        {"a scene fades",
         [](platform::Engine& e, auto&) { e.sceneManager().load("Test", platform::kBlack, 2.0f); },
         true},
    };
    for (const ActedCase& c : cases) {
        SCOPED_TRACE(c.name);
        platform::headless::HeadlessGame fresh;
        fresh.engine().sceneManager().registerScene("Test", [](Scene&) {});
        fresh.engine().sceneManager().loadNow("Test");
        fresh.step();
        fresh.step(); // the frame after the load
        // The starting point must be a frame that did nothing, or a true answer below could be
        // left over from the load.
        ASSERT_FALSE(fresh.engine().lastFrameActed());
        c.arrange(fresh.engine(), fresh.scene());
        // Exactly one frame: lastFrameActed speaks only of the latest, so a second step could hide
        // what the case brought about.
        fresh.step();
        EXPECT_EQ(fresh.engine().lastFrameActed(), c.acted);
    }
}

} // namespace
