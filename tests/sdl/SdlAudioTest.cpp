// The sound device is open only while something is to be heard, whatever plays and pauses.
#include "platform/sdl/SdlAudio.hpp"
#include "platform/sdl/Runtime.hpp"
#include "platform/sdl/SdlAssets.hpp"
#include "platform/sdl/Video.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>

namespace {

class SdlAudioFixture : public testing::Test {
protected:
    // Runs after the members are built. The driver must be set before startAudio, as SDL reads the
    // variable when its audio starts.
    void SetUp() override {
        // SDL's dummy driver plays in real time with no sound card, wherever the test runs.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_TRUE(runtime_.startAudio()) << SDL_GetError();
    }

    // Sleeps while the device says it must stay open, then lets it sleep: true when it closed.
    bool closesOnceSilent() {
        // The five seconds bound the wait if the device never closes. Each round sleeps for the
        // time the device asks for, at most one second because that time can be infinite, and then
        // offers it the chance to close; a sound still playing just means another round.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (audio_.deviceOpen() && std::chrono::steady_clock::now() < giveUp) {
            const double left = audio_.secondsUntilSilent();
            std::this_thread::sleep_for(std::chrono::duration<double>(std::min(left, 1.0)));
            audio_.sleepIfSilent();
        }
        return !audio_.deviceOpen();
    }

    // The order of these members matters: they are built from top to bottom and destroyed in
    // reverse, so the renderer outlives the assets made with it, and click_ refers to a clip
    // obtained from assets_.
    platform::sdl::Runtime runtime_{true};
    platform::sdl::Video video_{{{64, 64}, false, true}};
    platform::sdl::SdlAssets assets_{video_.renderer(), ZARVO_ASSET_DIR};
    platform::sdl::SdlAudio audio_;
    const platform::AudioClip& click_ = assets_.clip("sounds/click.wav");
};

TEST_F(SdlAudioFixture, NothingOpensBeforeTheFirstFrameAndWhatWaitedPlaysThen) {
    const int channel = audio_.openChannel();
    audio_.play(channel, click_);
    EXPECT_FALSE(audio_.deviceOpen());
    // Infinity means there is no moment to wait for: with the device closed, nothing needs a later
    // call to sleepIfSilent.
    EXPECT_TRUE(std::isinf(audio_.secondsUntilSilent()));
    audio_.attachDevice(true);
    EXPECT_TRUE(audio_.deviceOpen()) << "the click that waited plays now";
}

TEST_F(SdlAudioFixture, ASoundStoppedBeforeTheFirstFrameOpensNothing) {
    const int channel = audio_.openChannel();
    audio_.play(channel, click_);
    // Stopping also drops a sound that is only waiting, so attaching the device finds nothing to
    // play.
    audio_.stop(channel);
    audio_.attachDevice(true);
    EXPECT_FALSE(audio_.deviceOpen());
}

TEST_F(SdlAudioFixture, TheDeviceSleepsOnceTheLastSoundHasPlayedOutAndWakesForTheNext) {
    audio_.attachDevice(true);
    const int channel = audio_.openChannel();
    audio_.play(channel, click_);
    ASSERT_TRUE(audio_.deviceOpen());
    const double clickSeconds = 4410.0 / 44100.0; // sounds/click.wav: 0.1 s
    // The time left must be more than the clip's own 4410 / 44100 = 0.1 s, so a caller that sleeps
    // for it does not wake before the click has ended.
    EXPECT_GT(audio_.secondsUntilSilent(), clickSeconds);
    audio_.sleepIfSilent();
    EXPECT_TRUE(audio_.deviceOpen()) << "the click is still playing";

    EXPECT_TRUE(closesOnceSilent());
    EXPECT_TRUE(std::isinf(audio_.secondsUntilSilent()));

    audio_.play(channel, click_);
    EXPECT_TRUE(audio_.deviceOpen());
    audio_.stop(channel);
    // stop leaves the closing to sleepIfSilent, which the helper calls until the device is closed.
    EXPECT_TRUE(closesOnceSilent()) << "a stopped sound is silent too";
}

TEST_F(SdlAudioFixture, PausedTheDeviceSleepsAtOnceAndWakesWhenTheGameGoesOn) {
    audio_.attachDevice(true);
    const int channel = audio_.openChannel();
    audio_.play(channel, click_);
    audio_.setPaused(true);
    // Zero, unlike infinity, says that the device is still open but may close now, without waiting
    // for the rest of the click.
    EXPECT_EQ(audio_.secondsUntilSilent(), 0.0);
    audio_.sleepIfSilent();
    EXPECT_FALSE(audio_.deviceOpen());
    // Resuming opens the device again without another play, because the paused click has kept its
    // place on the channel.
    audio_.setPaused(false);
    EXPECT_TRUE(audio_.deviceOpen()) << "the rest of the click plays";
}

TEST_F(SdlAudioFixture, WithoutAnAudioDeviceNothingOpensAndNothingFails) {
    // With false there is no device to open, yet the channel calls must still be accepted, so the
    // game needs no separate path for a machine without sound.
    audio_.attachDevice(false);
    const int channel = audio_.openChannel();
    audio_.play(channel, click_);
    audio_.setPaused(true);
    audio_.setPaused(false);
    audio_.sleepIfSilent();
    EXPECT_FALSE(audio_.deviceOpen());
    audio_.closeChannel(channel);
}

} // namespace
