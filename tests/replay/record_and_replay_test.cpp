// A run recorded through the engine plays back the same, and a recording that does not fit the
// game any more is caught at the first second that differs.
#include "cards/Card_Controller.hpp"
#include "cards/GameNames.hpp"
#include "engine/Engine.hpp"
#include "engine/Scene.hpp"
#include "headless/HeadlessGame.hpp"
#include "replay/Recorder.hpp"
#include "replay/ReplayDriver.hpp"
#include "replay/ReplayFile.hpp"
#include "scenes/Scenes.hpp"
#include "single_player/Game_Controller.hpp"
#include "single_player/Player_Place_Controller.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <regex>

namespace {

namespace fs = std::filesystem;
using platform::PointerEvent;
using zarvo::replay::Recording;
using zarvo::replay::ReplayDriver;
using zarvo::replay::ReplayEvent;
using Kind = ReplayEvent::Kind;

// A card of the row that one of the piles takes.
const platform::SceneObject* fittingCard(platform::Engine& engine,
                                         const zarvo::Player_Place_Controller& row) {
    const auto* referee =
        engine.scene()->find(zarvo::objects::kReferee)->getComponent<zarvo::Game_Controller>();
    for (const platform::SceneObject* card : row.getCards()) {
        for (const platform::SceneObject* top : {referee->getLeftCard(), referee->getRightCard()}) {
            if (card && top &&
                zarvo::areNeighbours(zarvo::cardOf(*card).getValue(),
                                     zarvo::cardOf(*top).getValue())) {
                return card;
            }
        }
    }
    return nullptr;
}

constexpr double kFast = 1.0 / 60.0;
constexpr double kSlow = 1.0 / 25.0;

// A person's single-player match on a phone: uneven frames, a card played with one finger and
// a card drawn with another, a trip to the background, the focus lost to the notification
// shade, the phone turned to landscape and back, and Back at the end: the pause, and "Leave match".
class RecordedRun : public testing::Test {
protected:
    void SetUp() override {
        file_ = fs::temp_directory_path() / ("zarvo-run-" + std::to_string(::getpid()) + ".replay");
        platform::headless::HeadlessOptions options;
        options.assetDir = ZARVO_ASSET_DIR;
        options.screen = {540, 960};
        options.seed = 99;
        options.pauseWhenUnfocused = true;
        platform::headless::HeadlessGame game(options);
        zarvo::registerScenes(game.engine());
        game.engine().settings().setInt(zarvo::keys::kMute, 1);
        platform::Engine& engine = game.engine();
        zarvo::replay::Recorder recorder(engine, file_, 99, zarvo::kSinglePlayer);
        engine.sceneManager().loadNow(zarvo::kSinglePlayer);
        for (int i = 0; i < 260; ++i) {
            engine.frame(kFast); // the countdown and the deal
        }
        const auto& row = *engine.scene()
                               ->find(zarvo::objects::kSinglePlayerSeats[0].row)
                               ->getComponent<zarvo::Player_Place_Controller>();
        const platform::SceneObject* fitting = fittingCard(engine, row);
        ASSERT_NE(fitting, nullptr) << "this seed deals no card to play at once";
        const platform::SceneObject* stack = row.stack;
        for (const platform::SceneObject* target : {fitting, stack}) {
            const platform::Vec3 world = target->position();
            const platform::Vec2 at = engine.worldToScreen({world.x, world.y});
            const int finger = target == fitting ? 1 : 2;
            engine.pushPointer({finger, at, PointerEvent::Phase::Down});
            engine.pushPointer({finger, at, PointerEvent::Phase::Up});
            tapFrames_.push_back(engine.frameCount() + 1);
            for (int i = 0; i < 20; ++i) {
                engine.frame(kSlow);
            }
        }
        engine.setInBackground(true);
        backgroundFrame_ = engine.frameCount() + 1;
        for (int i = 0; i < 30; ++i) {
            engine.frame(kFast);
        }
        engine.setInBackground(false);
        for (int i = 0; i < 30; ++i) {
            engine.frame(kFast);
        }
        engine.setFocused(false);
        for (int i = 0; i < 30; ++i) {
            engine.frame(kFast);
        }
        engine.setFocused(true);
        for (int i = 0; i < 30; ++i) {
            engine.frame(kFast);
        }
        engine.setScreen({960, 540}); // the phone turned, and back
        screenFrame_ = engine.frameCount() + 1;
        for (int i = 0; i < 30; ++i) {
            engine.frame(kFast);
        }
        engine.setScreen({540, 960});
        for (int i = 0; i < 30; ++i) {
            engine.frame(kFast);
        }
        engine.pushBack(); // the pause
        backFrame_ = engine.frameCount() + 1;
        for (int i = 0; i < 10; ++i) {
            engine.frame(kFast);
        }
        const platform::Vec3 leave =
            engine.scene()->find(zarvo::objects::kLeaveMatchButton)->position();
        const platform::Vec2 leaveAt = engine.worldToScreen({leave.x, leave.y});
        engine.pushPointer({1, leaveAt, PointerEvent::Phase::Down});
        engine.pushPointer({1, leaveAt, PointerEvent::Phase::Up});
        leaveFrame_ = engine.frameCount() + 1;
        for (int i = 0; i < 90; ++i) {
            engine.frame(kFast); // the fade to the menu, then half a second on it
        }
        frames_ = engine.frameCount();
        engine.setInBackground(true); // after the last frame: not part of the run
        ASSERT_TRUE(recorder.finish());
    }
    void TearDown() override { fs::remove(file_); }

    // Plays the recording back, after `change` had its way with it; the first difference.
    std::optional<std::string> replay(const std::function<void(Recording&)>& change = {}) {
        Recording recording = zarvo::replay::readRecording(file_);
        if (change) {
            change(recording);
        }
        platform::headless::HeadlessGame game(
            zarvo::replay::headlessOptionsFor(recording, ZARVO_ASSET_DIR));
        zarvo::registerScenes(game.engine());
        ReplayDriver driver(game.engine(), recording);
        driver.runToEnd();
        if (!driver.mismatch()) {
            EXPECT_EQ(driver.framesRun(), recording.frames);
            hashesMatched_ = driver.hashesMatched();
        }
        return driver.mismatch();
    }

    fs::path file_;
    std::vector<std::uint64_t> tapFrames_;
    std::uint64_t backgroundFrame_ = 0;
    std::uint64_t screenFrame_ = 0;
    std::uint64_t backFrame_ = 0;
    std::uint64_t leaveFrame_ = 0;
    std::uint64_t frames_ = 0;
    int hashesMatched_ = 0;
};

std::vector<std::uint64_t> framesOf(const Recording& r, Kind kind) {
    std::vector<std::uint64_t> frames;
    for (const ReplayEvent& e : r.events) {
        if (e.kind == kind) {
            frames.push_back(e.frame);
        }
    }
    return frames;
}

TEST_F(RecordedRun, KeepsEveryInputWithTheFrameThatHandledIt) {
    const Recording r = zarvo::replay::readRecording(file_);
    EXPECT_EQ(r.seed, 99u);
    EXPECT_EQ(r.screenWidth, 540);
    EXPECT_EQ(r.screenHeight, 960);
    EXPECT_EQ(r.scene, zarvo::kSinglePlayer);
    EXPECT_EQ(r.settings.at(zarvo::keys::kMute), 1);
    EXPECT_EQ(r.frames, frames_);
    // Each tap is a finger down and up, handled in the frame after it came.
    const std::vector<std::uint64_t> taps{tapFrames_[0], tapFrames_[0], tapFrames_[1],
                                          tapFrames_[1], leaveFrame_,   leaveFrame_};
    EXPECT_EQ(framesOf(r, Kind::Pointer), taps);
    EXPECT_EQ(framesOf(r, Kind::Back), std::vector<std::uint64_t>{backFrame_});
    EXPECT_EQ(framesOf(r, Kind::Background),
              (std::vector<std::uint64_t>{backgroundFrame_, backgroundFrame_ + 30}));
    // The window's turns, with the frame that laid the table out for them.
    EXPECT_EQ(framesOf(r, Kind::Screen),
              (std::vector<std::uint64_t>{screenFrame_, screenFrame_ + 30}));
    // The delta is written only when it changes: fast, slow for the taps, fast again.
    const std::vector<std::uint64_t> deltas{1, tapFrames_[0], tapFrames_[1] + 20};
    EXPECT_EQ(framesOf(r, Kind::Delta), deltas);
    // A hash for each whole second the frames add up to; the paused frames add nothing.
    const double seconds = (frames_ - 40 - 10) * kFast + 40 * kSlow;
    EXPECT_EQ(framesOf(r, Kind::Hash).size(), static_cast<std::size_t>(seconds));
}

TEST_F(RecordedRun, PlaysBackTheSameGame) {
    EXPECT_EQ(replay(), std::nullopt);
    const Recording r = zarvo::replay::readRecording(file_);
    EXPECT_EQ(hashesMatched_, static_cast<int>(framesOf(r, Kind::Hash).size()) + 1);
}

struct Tampering {
    const char* name;
    std::function<void(Recording&)> change;
    const char* mismatch; // a regular expression the first difference matches
};

TEST_F(RecordedRun, AGameThatGoesAnotherWayIsStoppedAtTheFirstDifference) {
    const auto dropFirstTap = [](Recording& r) {
        const auto tap = std::find_if(r.events.begin(), r.events.end(),
                                      [](const ReplayEvent& e) { return e.kind == Kind::Pointer; });
        r.events.erase(tap, tap + 2);
    };
    const auto stayInForeground = [](Recording& r) {
        std::erase_if(r.events, [](const ReplayEvent& e) { return e.kind == Kind::Background; });
    };
    const Tampering cases[] = {
        {"a tap less", dropFirstTap,
         "the game went another way by second [0-9]+ \\(frame [0-9]+\\): state [0-9a-f]{16}, "
         "recorded [0-9a-f]{16}"},
        {"no trip to the background", stayInForeground,
         "the game went another way by second [0-9]+ \\(frame [0-9]+\\).*"},
        {"the focus never lost",
         [](Recording& r) {
             std::erase_if(r.events, [](const ReplayEvent& e) { return e.kind == Kind::Focus; });
         },
         "the game went another way by second [0-9]+ \\(frame [0-9]+\\).*"},
        {"the phone never turned",
         [](Recording& r) {
             std::erase_if(r.events, [](const ReplayEvent& e) { return e.kind == Kind::Screen; });
         },
         "the game went another way by second [0-9]+ \\(frame [0-9]+\\).*"},
        {"another seed", [](Recording& r) { r.seed = 100; }, ".*second 1 \\(frame [0-9]+\\).*"},
        {"another setting", [](Recording& r) { r.settings[zarvo::keys::kMute] = 0; },
         ".*second 1 \\(frame [0-9]+\\).*"},
        {"a frame less at the end", [](Recording& r) { --r.frames; },
         "the game went another way by the end \\(frame [0-9]+\\).*"},
        {"Back on the menu quits before the recording ends",
         [](Recording& r) {
             ReplayEvent back;
             back.kind = Kind::Back;
             back.frame = r.frames - 2; // on the menu, its fade over
             r.events.push_back(back);
         },
         "the game quit at frame [0-9]+, the recording goes on to frame [0-9]+"},
    };
    for (const Tampering& c : cases) {
        SCOPED_TRACE(c.name);
        const auto mismatch = replay(c.change);
        ASSERT_TRUE(mismatch.has_value());
        EXPECT_TRUE(std::regex_match(*mismatch, std::regex(c.mismatch))) << *mismatch;
    }
}

} // namespace

namespace {

platform::headless::HeadlessOptions phone() {
    platform::headless::HeadlessOptions options;
    options.assetDir = ZARVO_ASSET_DIR;
    return options;
}

// The menu's first step writes "nextAd" and draws from the random numbers on a first launch:
// a recording that started after it would replay another game. So it starts before anything
// runs, or not at all.
TEST(Recorder, StartsBeforeTheFirstSceneLoadsOrNotAtAll) {
    const fs::path file =
        fs::temp_directory_path() / ("zarvo-late-" + std::to_string(::getpid()) + ".replay");
    platform::headless::HeadlessGame game(phone());
    zarvo::registerScenes(game.engine());
    game.engine().sceneManager().loadNow(zarvo::kMainMenu);
    EXPECT_THROW(zarvo::replay::Recorder(game.engine(), file, 5489, zarvo::kMainMenu),
                 std::logic_error);
    fs::remove(file);
}

// However many settings a recording starts from, the replay writes them in one go, not one
// fsync'd write each.
TEST(ReplayDriver, WritesTheRecordedSettingsOnce) {
    Recording recording;
    recording.scene = zarvo::kSinglePlayer;
    recording.screenWidth = 1080;
    recording.screenHeight = 1920;
    recording.frames = 1;
    for (int i = 0; i < 60; ++i) {
        recording.settings.emplace("s" + std::to_string(i), i);
    }
    recording.settings.emplace(zarvo::keys::kMute, 1);
    platform::headless::HeadlessGame game(
        zarvo::replay::headlessOptionsFor(recording, ZARVO_ASSET_DIR));
    zarvo::registerScenes(game.engine());
    const ReplayDriver driver(game.engine(), recording);
    EXPECT_EQ(game.engine().settings().writeCount(), 1);
    EXPECT_EQ(game.engine().settings().getInt("s59"), 59);
    EXPECT_EQ(game.engine().settings().getInt(zarvo::keys::kMute), 1);
}

} // namespace
