/*
 * Checks when coroutine sequences start, in which frame and order they resume, and when they are
 * dropped. Small helper coroutines write their progress into variables of the test, which then
 * steps a headless game and reads them back. A sequence belongs to a host object in a scene, so
 * the tests also end the host or the scene and count the coroutine frames still alive.
 */
#include "EngineFixture.hpp"

#include "platform/Sequence.hpp"

#include <string>
#include <vector>

using platform::Scene;
using platform::Sequence;
using platform::wait;

namespace {

// Counts how many of these are alive, to see that coroutine frames are freed.
struct Tracked {
    // Shared by all tests in the process, so the exact counts below hold only if earlier tests
    // left nothing alive.
    static inline int alive = 0;
    Tracked() { ++alive; }
    // Copies must count too, or their destructors would take the number below what is really
    // alive. Moves also come here, as no move constructor is declared.
    Tracked(const Tracked&) { ++alive; }
    ~Tracked() { --alive; }
};

Sequence recordSteps(std::vector<std::string>& out, std::string name, double pause, int steps) {
    Tracked t;
    for (int i = 0; i < steps; ++i) {
        out.push_back(name + std::to_string(i));
        co_await wait(pause);
    }
    out.push_back(name + "end");
}

// The write happens only on resumption, so resumedAt keeps its old value while the wait lasts.
Sequence resumeFrame(const platform::Engine& engine, double seconds, std::uint64_t& resumedAt) {
    co_await wait(seconds);
    resumedAt = engine.frameCount();
}

} // namespace

class SequenceTest : public EngineTest {};

TEST_F(SequenceTest, FirstStepRunsAtStart) {
    Scene& s = load();
    std::vector<std::string> out;
    // No frame is stepped here: start itself runs the body up to its first wait.
    s.sequences().start(s.createObject("host"), recordSteps(out, "a", 1.0, 2));
    EXPECT_EQ(out, std::vector<std::string>{"a0"});
}

TEST_F(SequenceTest, LazyUntilStarted) {
    load();
    std::vector<std::string> out;
    {
        Sequence never = recordSteps(out, "x", 1.0, 1);
        EXPECT_TRUE(out.empty());
    }
    EXPECT_TRUE(out.empty());
    // The body never ran, so its Tracked was never made.
    EXPECT_EQ(Tracked::alive, 0);
}

struct WaitCase {
    double seconds;
    double frameStep;
    // The wait divided by the frame step: 0.2 s at 1/60 s is 12 frames, at 1/30 s it is 6.
    std::uint64_t expectedFrames; // frames after the start frame
};

// Builds its own game instead of using EngineTest, because each case needs its own frame step.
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
    const std::uint64_t startFrame = game.engine().frameCount();
    game.scene().sequences().start(game.scene().createObject("host"),
                                   resumeFrame(game.engine(), c.seconds, resumedAt));
    // The five spare frames let a slightly late resumption show its real number in the failure.
    game.step(static_cast<int>(c.expectedFrames) + 5);
    EXPECT_EQ(resumedAt - startFrame, c.expectedFrames);
}

INSTANTIATE_TEST_SUITE_P(Waits, SequenceWaitTest,
                         ::testing::Values(WaitCase{0.2, 1.0 / 60, 12}, WaitCase{0.4, 1.0 / 60, 24},
                                           WaitCase{1.0, 1.0 / 60, 60}, WaitCase{0.2, 1.0 / 30, 6},
                                           WaitCase{0.4, 1.0 / 30, 12}, WaitCase{1.0, 1.0 / 30, 30},
                                           // a zero wait still yields to the next frame
                                           WaitCase{0.0, 1.0 / 60, 1}));

TEST_F(SequenceTest, EarliestDeadlineFirstTiesInStartOrder) {
    Scene& s = load();
    std::vector<std::string> out;
    auto& host = s.createObject("host");
    // Started first but due last, so start order alone cannot give the expected result; a and b
    // share a deadline and fall back to it.
    s.sequences().start(host, recordSteps(out, "slow", 0.5, 1));
    s.sequences().start(host, recordSteps(out, "a", 0.2, 1));
    s.sequences().start(host, recordSteps(out, "b", 0.2, 1));
    game.run(1.0);
    EXPECT_EQ(out, (std::vector<std::string>{"slow0", "a0", "b0", "aend", "bend", "slowend"}));
}

TEST_F(SequenceTest, SequencesDieWithTheirHostAndFreeTheirFrames) {
    Scene& s = load();
    std::vector<std::string> out;
    auto& host = s.createObject("host");
    auto& other = s.createObject("other");
    s.sequences().start(host, recordSteps(out, "h", 0.1, 10));
    s.sequences().start(other, recordSteps(out, "o", 0.1, 2));
    EXPECT_EQ(Tracked::alive, 2);
    s.destroy(host);
    game.step(); // destruction happens at the end of the frame
    EXPECT_EQ(Tracked::alive, 1);
    // The other host's sequence needs two pauses of 0.1 s, so it finishes well within this second.
    game.run(1.0);
    EXPECT_EQ(Tracked::alive, 0);
    EXPECT_EQ(std::count(out.begin(), out.end(), "hend"), 0);
    EXPECT_EQ(std::count(out.begin(), out.end(), "oend"), 1);
    EXPECT_EQ(s.sequences().running(), 0u);
}

TEST_F(SequenceTest, LoadingAnotherSceneEndsEverySequence) {
    Scene& s = load();
    std::vector<std::string> out;
    s.sequences().start(s.createObject("host"), recordSteps(out, "h", 0.1, 100));
    game.engine().sceneManager().registerScene("Next", [](Scene&) {});
    game.engine().sceneManager().loadNow("Next");
    // Checked before any step: loadNow frees the frames at once, while destroying a host waits for
    // the end of the frame.
    EXPECT_EQ(Tracked::alive, 0);
    game.run(1.0);
    EXPECT_EQ(out, std::vector<std::string>{"h0"});
}

TEST_F(SequenceTest, ASequenceStartedInsideAnotherRunsItsFirstStepAtOnce) {
    Scene& s = load();
    std::vector<std::string> out;
    auto& host = s.createObject("host");
    // The coroutine reaches its captures through the lambda object, so outer must live until the
    // body is done; here it finishes inside start.
    auto outer = [&]() -> Sequence {
        out.push_back("outer");
        s.sequences().start(host, recordSteps(out, "inner", 0.1, 1));
        out.push_back("outer-after");
        // Without a co_await in the body, this is what makes the lambda a coroutine.
        co_return;
    };
    s.sequences().start(host, outer());
    EXPECT_EQ(out, (std::vector<std::string>{"outer", "inner0", "outer-after"}));
}
