// The sound device is open only while something is to be heard, whatever plays and pauses;
// the keeper thread opens and closes it, so the tests wait for it a while.
#include "sdl/Runtime.hpp"
#include "sdl/SdlAssets.hpp"
#include "sdl/SdlAudio.hpp"
#include "sdl/Video.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Whether `holds` comes true within a few seconds (the keeper can be slow on a busy machine).
bool soon(const std::function<bool()>& holds) {
    const auto giveUp = std::chrono::steady_clock::now() + 5s;
    while (!holds()) {
        if (std::chrono::steady_clock::now() > giveUp) {
            return false;
        }
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

class SdlAudioFixture : public testing::Test {
protected:
    void SetUp() override {
        // SDL's dummy driver plays in real time with no sound card, wherever the test runs.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    }

    // As the game does on a still screen: sleeps while the device must stay open, then lets it
    // sleep. True when it closed.
    bool closesOnceSilent() {
        return soon([this] {
            const double left = audio_.secondsUntilSilent();
            std::this_thread::sleep_for(std::chrono::duration<double>(std::min(left, 0.05)));
            audio_.sleepIfSilent();
            return !audio_.deviceOpen();
        });
    }
    bool opens() {
        return soon([this] { return audio_.deviceOpen(); });
    }

    platform::sdl::Runtime runtime_{true};
    platform::sdl::Video video_{{{64, 64}, false, true}};
    platform::sdl::SdlAssets assets_{video_.renderer(), ZARVO_ASSET_DIR};
    platform::sdl::SdlAudio audio_;
    const platform::AudioClip& click_ = assets_.clip("sounds/click.wav");
};

TEST_F(SdlAudioFixture, NothingOpensBeforeTheFirstFrameAndWhatWaitedPlaysThen) {
    const int channel = audio_.openChannel();
    audio_.play(channel, click_);
    std::this_thread::sleep_for(50ms);
    EXPECT_FALSE(audio_.deviceOpen());
    EXPECT_TRUE(std::isinf(audio_.secondsUntilSilent()));
    audio_.attachDevice();
    EXPECT_TRUE(opens()) << "the click that waited plays now";
}

TEST_F(SdlAudioFixture, ASoundStoppedBeforeTheFirstFrameOpensNothing) {
    const int channel = audio_.openChannel();
    audio_.play(channel, click_);
    audio_.stop(channel);
    audio_.attachDevice();
    std::this_thread::sleep_for(100ms);
    EXPECT_FALSE(audio_.deviceOpen());
}

TEST_F(SdlAudioFixture, TheDeviceSleepsOnceTheLastSoundHasPlayedOutAndWakesForTheNext) {
    audio_.attachDevice();
    const int channel = audio_.openChannel();
    audio_.play(channel, click_);
    ASSERT_TRUE(opens());
    const double clickSeconds = 4410.0 / 44100.0; // sounds/click.wav: 0.1 s
    EXPECT_GT(audio_.secondsUntilSilent(), 0.0);
    EXPECT_LT(audio_.secondsUntilSilent(), clickSeconds + 0.1);
    audio_.sleepIfSilent();
    EXPECT_TRUE(audio_.deviceOpen()) << "the click is still playing";

    EXPECT_TRUE(closesOnceSilent());
    EXPECT_TRUE(std::isinf(audio_.secondsUntilSilent()));

    audio_.play(channel, click_);
    EXPECT_TRUE(opens());
    audio_.stop(channel);
    EXPECT_TRUE(closesOnceSilent()) << "a stopped sound is silent too";
}

TEST_F(SdlAudioFixture, PausedTheDeviceSleepsAtOnceAndWakesWhenTheGameGoesOn) {
    audio_.attachDevice();
    const int channel = audio_.openChannel();
    audio_.play(channel, click_);
    ASSERT_TRUE(opens());
    audio_.setPaused(true);
    EXPECT_EQ(audio_.secondsUntilSilent(), 0.0);
    audio_.sleepIfSilent();
    EXPECT_TRUE(soon([this] { return !audio_.deviceOpen(); }));
    audio_.setPaused(false);
    EXPECT_TRUE(opens()) << "the rest of the click plays";
}

TEST_F(SdlAudioFixture, WithoutAnAudioDriverTheGamePlaysSilentAndNothingFails) {
    SDL_setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    audio_.attachDevice();
    const int channel = audio_.openChannel();
    audio_.play(channel, click_);
    EXPECT_TRUE(soon([this] { return audio_.playsSilent(); }));
    audio_.play(channel, click_);
    audio_.setPaused(true);
    audio_.setPaused(false);
    audio_.sleepIfSilent();
    EXPECT_FALSE(audio_.deviceOpen());
    EXPECT_TRUE(std::isinf(audio_.secondsUntilSilent()));
    audio_.closeChannel(channel);
}

} // namespace
