/*
 * Checks when sequences, coroutines started on a behaviour, take their steps and when their frames
 * are freed. Most tests start recordSteps, whose strings in a shared vector show the order of the
 * steps, then move the headless game on by frames or seconds. A Tracked object in a coroutine's
 * frame ties the frame's life to a static counter, so a test can see a frame go without asking the
 * scheduler. The parameterised suites vary the length of the wait, the way the owner is destroyed
 * and the kind of input that starts a wait.
 */
#include "EngineFixture.hpp"

#include "engine/BoxCollider2D.hpp"
#include "engine/Canvas.hpp"
#include "engine/Sequence.hpp"

#include <cmath>
#include <string>
#include <vector>

using platform::Behaviour;
using platform::Scene;
using platform::Sequence;
using platform::SequenceHandle;
using platform::wait;

namespace {

// Counts how many of these are alive, to see that coroutine frames are freed.
struct Tracked {
    // Shared by the tests of one process, so a frame left over from one test would upset the
    // counts in the next.
    static inline int alive = 0;
    Tracked() { ++alive; }
    // A copy must count as well, because its destructor counts down like the original's.
    Tracked(const Tracked&) { ++alive; }
    ~Tracked() { --alive; }
};

// The name is taken by value and so lives in the coroutine frame, but out is a reference and must
// outlive the sequence. With "a", a pause of 0.2 and 2 steps it writes a0 at the start, a1 after
// 0.2 s and aend after 0.4 s.
Sequence recordSteps(std::vector<std::string>& out, std::string name, double pause, int steps) {
    // A local of the body, so it is built only when the first step runs. A sequence that was never
    // started doesn't count.
    Tracked t;
    for (int i = 0; i < steps; ++i) {
        out.push_back(name + std::to_string(i));
        co_await wait(pause);
    }
    out.push_back(name + "end");
}

// Leaves resumedAt alone until the wait is over, so a caller that sets it to 0 first can tell that
// the sequence has not resumed yet.
Sequence resumeFrame(const platform::Engine& engine, double seconds, std::uint64_t& resumedAt) {
    co_await wait(seconds);
    resumedAt = engine.frameCount();
}

// A behaviour on an object of its own, to start sequences with.
Behaviour& behaviour(Scene& s, const std::string& name = "host") {
    return s.createObject(name).addComponent<Behaviour>();
}

} // namespace

class SequenceTest : public EngineTest {};

TEST_F(SequenceTest, FirstStepRunsAtStart) {
    Scene& s = load();
    std::vector<std::string> out;
    behaviour(s).startSequence(recordSteps(out, "a", 1.0, 2));
    EXPECT_EQ(out, std::vector<std::string>{"a0"});
}

TEST_F(SequenceTest, LazyUntilStarted) {
    load();
    std::vector<std::string> out;
    {
        // Destroyed at the end of the block without having been started. Nothing in the body may
        // run, neither here nor on destruction.
        Sequence never = recordSteps(out, "x", 1.0, 1);
        EXPECT_TRUE(out.empty());
    }
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(Tracked::alive, 0);
}

struct WaitCase {
    double seconds;
    double frameStep;
    std::uint64_t expectedFrames; // frames after the start frame
};

// Not built on EngineTest, because each case needs a game of its own with its own frame length.
class SequenceWaitTest : public ::testing::TestWithParam<WaitCase> {};

TEST_P(SequenceWaitTest, ResumesOnTheFrameThatReachesTheDeadline) {
    const WaitCase c = GetParam();
    platform::headless::HeadlessOptions options;
    options.step = c.frameStep;
    platform::headless::HeadlessGame game(options);
    game.engine().sceneManager().registerScene("T", [](Scene&) {});
    game.engine().sceneManager().loadNow("T");
    game.step(3); // start in the middle of a run, not at time 0
    std::uint64_t resumedAt = 0;
    // Read just before the start, so the difference below counts the frames that came after it.
    const std::uint64_t startFrame = game.engine().frameCount();
    behaviour(game.scene()).startSequence(resumeFrame(game.engine(), c.seconds, resumedAt));
    // The five spare frames let a late resume show up as a wrong count. If the sequence never
    // resumes, 0 minus startFrame wraps round to a huge unsigned number, which fails too.
    game.step(static_cast<int>(c.expectedFrames) + 5);
    EXPECT_EQ(resumedAt - startFrame, c.expectedFrames);
}

// The expected count is the wait divided by the frame length, as in 0.2 s at 60 frames a second,
// which is 12. Adding 1.0 / 60 twelve times need not give exactly 0.2 in a double, so a deadline
// compared without tolerance could come one frame late.
INSTANTIATE_TEST_SUITE_P(Waits, SequenceWaitTest,
                         ::testing::Values(WaitCase{0.2, 1.0 / 60, 12}, WaitCase{0.4, 1.0 / 60, 24},
                                           WaitCase{1.0, 1.0 / 60, 60}, WaitCase{0.2, 1.0 / 30, 6},
                                           WaitCase{0.4, 1.0 / 30, 12}, WaitCase{1.0, 1.0 / 30, 30},
                                           // a zero wait still yields to the next frame
                                           WaitCase{0.0, 1.0 / 60, 1}),
                         [](const auto& info) {
                             // "Wait200msAt60Fps"
                             const WaitCase& c = info.param;
                             // Rounded because 1.0 / (1.0 / 60) need not be exactly 60, and a test
                             // name may hold no decimal point.
                             return "Wait" + std::to_string(std::lround(c.seconds * 1000)) +
                                    "msAt" + std::to_string(std::lround(1.0 / c.frameStep)) + "Fps";
                         });

// The slow one is started first and ends last, so the deadline decides before the start order. The
// other two share a deadline of 0.2 s and resume in the order they were started.
TEST_F(SequenceTest, EarliestDeadlineFirstTiesInStartOrder) {
    Scene& s = load();
    std::vector<std::string> out;
    Behaviour& host = behaviour(s);
    host.startSequence(recordSteps(out, "slow", 0.5, 1));
    host.startSequence(recordSteps(out, "a", 0.2, 1));
    host.startSequence(recordSteps(out, "b", 0.2, 1));
    game.run(1.0);
    EXPECT_EQ(out, (std::vector<std::string>{"slow0", "a0", "b0", "aend", "bend", "slowend"}));
}

TEST_F(SequenceTest, SequencesDieWithTheirHostAndFreeTheirFrames) {
    Scene& s = load();
    std::vector<std::string> out;
    Behaviour& host = behaviour(s);
    host.startSequence(recordSteps(out, "h", 0.1, 10));
    behaviour(s, "other").startSequence(recordSteps(out, "o", 0.1, 2));
    // Both count already, since the first step of each ran inside startSequence.
    EXPECT_EQ(Tracked::alive, 2);
    s.destroy(host.object());
    game.step(); // destruction happens at the end of the frame
    EXPECT_EQ(Tracked::alive, 1);
    game.run(1.0);
    EXPECT_EQ(Tracked::alive, 0);
    // The host's sequence had nine steps to go, and its frame is freed without being resumed. The
    // other one reaches its end after 0.2 s.
    EXPECT_EQ(std::count(out.begin(), out.end(), "hend"), 0);
    EXPECT_EQ(std::count(out.begin(), out.end(), "oend"), 1);
    EXPECT_EQ(s.sequences().running(), 0u);
}

TEST_F(SequenceTest, LoadingAnotherSceneEndsEverySequence) {
    Scene& s = load();
    std::vector<std::string> out;
    behaviour(s).startSequence(recordSteps(out, "h", 0.1, 100));
    game.engine().sceneManager().registerScene("Next", [](Scene&) {});
    game.engine().sceneManager().loadNow("Next");
    // Checked before another frame runs: a load made outside a frame replaces the scene at once.
    // From here on s refers to a scene that is gone and must not be used.
    EXPECT_EQ(Tracked::alive, 0);
    game.run(1.0);
    EXPECT_EQ(out, std::vector<std::string>{"h0"});
}

TEST_F(SequenceTest, ASequenceStartedInsideAnotherRunsItsFirstStepAtOnce) {
    Scene& s = load();
    std::vector<std::string> out;
    Behaviour& host = behaviour(s);
    // A coroutine lambda reads its captures through the closure object, not from its own frame.
    // The closure therefore has a name and stays in scope for as long as the sequence may run.
    auto outer = [&]() -> Sequence {
        out.push_back("outer");
        host.startSequence(recordSteps(out, "inner", 0.1, 1));
        out.push_back("outer-after");
        co_return;
    };
    host.startSequence(outer());
    EXPECT_EQ(out, (std::vector<std::string>{"outer", "inner0", "outer-after"}));
}

namespace {

// A behaviour whose own member coroutine waits and counts its steps: it reads the behaviour at
// every step, so a sequence that outlives it reads freed memory.
class Waiter : public Behaviour {
public:
    int steps = 0;
    // The loop has no way out, so the frame can go only by being destroyed. A falling Tracked
    // count thus shows that the scheduler ended it.
    Sequence keepWaiting() {
        Tracked t;
        for (;;) {
            co_await wait(0.1);
            ++steps;
        }
    }
};

enum class Gone { Owner, Host, HostsParent };

struct EndCase {
    const char* name;
    Gone gone;
    bool siblingRuns; // the other behaviour on the same object
};

// EngineTest already brings the test base class, so the parameter comes from WithParamInterface;
// TestWithParam would add that base a second time.
class SequenceOwnerTest : public EngineTest, public ::testing::WithParamInterface<EndCase> {};

} // namespace

TEST_P(SequenceOwnerTest, ASequenceDiesWithTheBehaviourThatStartedItOrItsObject) {
    const EndCase c = GetParam();
    Scene& s = load();
    auto& parent = s.createObject("parent");
    auto& host = s.createObject("host", &parent);
    auto& waiter = host.addComponent<Waiter>();
    auto& sibling = host.addComponent<Waiter>();
    waiter.startSequence(waiter.keepWaiting());
    sibling.startSequence(sibling.keepWaiting());
    // Five frames are about 0.083 s, less than the 0.1 s wait, so both sequences are suspended in
    // their first wait when the destruction is asked for.
    game.step(5);
    switch (c.gone) {
    case Gone::Owner:
        s.destroy(waiter);
        break;
    case Gone::Host:
        s.destroy(host);
        break;
    case Gone::HostsParent:
        s.destroy(parent);
        break;
    }
    // Read before the next frame, since the sibling is freed at its end in two of the three cases.
    const int siblingSteps = sibling.steps;
    game.step(); // gone at the end of this frame
    EXPECT_EQ(Tracked::alive, c.siblingRuns ? 1 : 0);
    game.run(0.5); // ASan: a heap-use-after-free here if the waiter's sequence lived on
    if (c.siblingRuns) {
        // Half a second holds five waits of 0.1 s; asking for four leaves room for where the
        // frames fall. The sibling may be read only in the case where it lives.
        EXPECT_GE(sibling.steps, siblingSteps + 4);
    }
    EXPECT_EQ(s.sequences().running(), c.siblingRuns ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Ends, SequenceOwnerTest,
                         ::testing::Values(EndCase{"Owner", Gone::Owner, true},
                                           EndCase{"Host", Gone::Host, false},
                                           EndCase{"HostsParent", Gone::HostsParent, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SequenceTest, AHandleTellsWhetherItsSequenceIsOverAndKillsIt) {
    Scene& s = load();
    std::vector<std::string> out;
    Behaviour& host = behaviour(s);
    EXPECT_TRUE(SequenceHandle{}.done());
    SequenceHandle quick = host.startSequence(recordSteps(out, "q", 0.1, 1));
    SequenceHandle killed = host.startSequence(recordSteps(out, "k", 0.1, 5));
    EXPECT_FALSE(quick.done());
    EXPECT_FALSE(killed.done());
    // At 0.1 s the quick one ends and the other records k1. The latter is then waiting for 0.2 s,
    // so the kill below catches it between two steps.
    game.run(0.15);
    EXPECT_TRUE(quick.done());
    EXPECT_EQ(Tracked::alive, 1);
    killed.kill();
    EXPECT_TRUE(killed.done());
    EXPECT_EQ(Tracked::alive, 0); // freed at once
    quick.kill();                 // over already: nothing happens
    killed.kill();
    game.run(1.0);
    EXPECT_EQ(out, (std::vector<std::string>{"q0", "k0", "qend", "k1"}));
}

TEST_F(SequenceTest, AHandleOutlivingItsSceneIsDone) {
    std::vector<std::string> out;
    SequenceHandle handle = behaviour(load()).startSequence(recordSteps(out, "h", 0.1, 100));
    game.engine().sceneManager().registerScene("Next", [](Scene&) {});
    game.engine().sceneManager().loadNow("Next");
    EXPECT_TRUE(handle.done());
    handle.kill(); // ASan: the old scene's scheduler is gone
}

TEST_F(SequenceTest, ASequenceKillingItselfStopsAtItsNextWait) {
    Scene& s = load();
    std::vector<std::string> out;
    // Filled in only when startSequence returns, after the first step has run. The sequence may
    // therefore use it only after its first wait.
    SequenceHandle self;
    auto selfKilling = [&]() -> Sequence {
        Tracked t;
        out.push_back("before");
        co_await wait(0.1);
        // The coroutine is running, so its frame can't be freed under it. The kill takes effect
        // when it next suspends, and the line after this one still runs.
        self.kill();
        out.push_back("after kill");
        co_await wait(0.1);
        out.push_back("never");
    };
    self = behaviour(s).startSequence(selfKilling());
    game.run(1.0);
    EXPECT_EQ(out, (std::vector<std::string>{"before", "after kill"}));
    EXPECT_TRUE(self.done());
    EXPECT_EQ(Tracked::alive, 0); // freed once, at that wait
    EXPECT_EQ(s.sequences().running(), 0u);
}

TEST_F(SequenceTest, ASequenceKilledByOneDueInTheSameFrameDoesNotRun) {
    Scene& s = load();
    std::vector<std::string> out;
    Behaviour& host = behaviour(s);
    SequenceHandle second;
    auto killer = [&]() -> Sequence {
        co_await wait(0.1);
        second.kill();
        out.push_back("killer");
    };
    host.startSequence(killer());
    // Started after the killer with the same deadline, so the killer resumes first and finds this
    // one due but not yet resumed. Only this sequence holds a Tracked, so the count below is about
    // its frame.
    second = host.startSequence(recordSteps(out, "second", 0.1, 1));
    game.run(1.0);
    EXPECT_EQ(out, (std::vector<std::string>{"second0", "killer"}));
    EXPECT_EQ(Tracked::alive, 0);
}

namespace {
// Kills another sequence when its frame goes, as a guard in a sequence might.
struct KillOnExit {
    // A reference, not a copy: the handle is assigned only after the sequence holding this guard
    // has started.
    SequenceHandle& other;
    ~KillOnExit() { other.kill(); }
};
} // namespace

TEST_F(SequenceTest, EndingEverySequenceSurvivesFramesThatEndOthers) {
    Scene& s = load();
    std::vector<std::string> out;
    Behaviour& host = behaviour(s);
    SequenceHandle second;
    auto guarded = [&]() -> Sequence {
        KillOnExit guard{second};
        // Far longer than the test runs, so the guard is destroyed by the scene change and its
        // kill arrives while the scheduler is ending its sequences.
        co_await wait(10.0);
    };
    host.startSequence(guarded());
    second = host.startSequence(recordSteps(out, "second", 0.1, 100));
    game.engine().sceneManager().registerScene("Next", [](Scene&) {});
    game.engine().sceneManager().loadNow("Next"); // ASan: the second frame freed twice
    EXPECT_EQ(Tracked::alive, 0);
}

namespace {

// Starts a sequence that waits no time at all and notes the frame it resumes in.
class ZeroWaitStarter : public platform::Tappable {
public:
    std::uint64_t startedAt = 0;
    std::uint64_t resumedAt = 0;
    bool onTap() override {
        start();
        return true;
    }
    void start() {
        // Noted before the sequence starts, so that it names the frame in which the input was
        // handled.
        startedAt = scene().engine().frameCount();
        startSequence(resumeFrame(scene().engine(), 0.0, resumedAt));
    }
};

enum class Input { Tap, Click, Back };

class InputWaitTest : public EngineTest, public ::testing::WithParamInterface<Input> {};

} // namespace

// Input is handled before the sequences run in a frame; a wait begun there must not count that
// frame as a later one.
TEST_P(InputWaitTest, AWaitBegunDuringInputResumesInALaterFrame) {
    Scene& s = load();
    auto& o = s.createObject("target");
    o.addComponent<platform::BoxCollider2D>().size = platform::Vec2{1, 1};
    auto& starter = o.addComponent<ZeroWaitStarter>();
    auto& canvas = s.createObject("Canvas");
    canvas.addComponent<platform::Canvas>();
    auto& button = s.createObject("Button", &canvas);
    button.addComponent<platform::RectTransform>().size = {200, 200};
    // Keeps the button away from the tap target at the origin. The canvas tap at {0, 700} lands on
    // its centre.
    button.setLocalPosition({0, 700, 0});
    button.addComponent<platform::Button>().addClickHandler(starter, [&] { starter.start(); });
    s.setBackHandler(starter, [&] {
        starter.start();
        return true;
    });
    game.step(3);
    switch (GetParam()) {
    case Input::Tap:
        game.tapWorld({0, 0});
        break;
    case Input::Click:
        game.tapCanvas({0, 700});
        break;
    case Input::Back:
        // This only queues the input, so a step is needed to have it handled. The two tap helpers
        // need no extra step here.
        game.engine().pushBack();
        game.step();
        break;
    }
    // The input must have been handled in the latest frame, or the two checks on resumedAt would
    // prove nothing.
    ASSERT_EQ(starter.startedAt, game.engine().frameCount());
    EXPECT_EQ(starter.resumedAt, 0u);
    game.step();
    EXPECT_EQ(starter.resumedAt, starter.startedAt + 1);
}

// The names become part of the test names. The last return is reached only for a value outside the
// enum.
std::string inputName(const ::testing::TestParamInfo<Input>& info) {
    switch (info.param) {
    case Input::Tap:
        return "Tap";
    case Input::Click:
        return "Click";
    case Input::Back:
        return "Back";
    }
    return "?";
}

INSTANTIATE_TEST_SUITE_P(Inputs, InputWaitTest,
                         ::testing::Values(Input::Tap, Input::Click, Input::Back), inputName);
