// The mixer adds up the audio sources' sounds, one at a time per voice, into the device's
// buffers.
#include "sdl/SoundMixer.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

using platform::sdl::MixFormat;
using platform::sdl::Samples;
using platform::sdl::SoundMixer;

// A sound of `frames` stereo frames, every sample `value`.
Samples constant(std::int16_t value, int frames) {
    Samples s(static_cast<std::size_t>(frames * MixFormat::kFrameBytes));
    // A sample is two bytes, so the step of 2 writes left and right alike; the copy goes through
    // memcpy because the buffer is addressed in bytes.
    for (std::size_t i = 0; i < s.size(); i += 2) {
        std::memcpy(&s[i], &value, 2);
    }
    return s;
}

// The left samples of the next `frames` frames of the mix.
std::vector<int> mixFrames(SoundMixer& mixer, int frames) {
    // The buffer starts out filled with 0xAB, so a mix that left bytes untouched would not pass
    // for silence.
    std::vector<std::uint8_t> out(static_cast<std::size_t>(frames * MixFormat::kFrameBytes), 0xAB);
    mixer.mix(out.data(), static_cast<int>(out.size()));
    std::vector<int> left;
    // Stepping by a whole frame while reading only its first two bytes skips the right sample.
    for (std::size_t i = 0; i < out.size(); i += MixFormat::kFrameBytes) {
        std::int16_t v;
        std::memcpy(&v, &out[i], 2);
        left.push_back(v);
    }
    return left;
}

TEST(SoundMixer, VoicesAddUpAndEachPlaysOneSoundAtATime) {
    const Samples low = constant(1000, 4);
    const Samples high = constant(30000, 2);
    SoundMixer mixer;
    EXPECT_EQ(mixFrames(mixer, 2), (std::vector<int>{0, 0})) << "silence when nothing plays";

    mixer.play(0, low);
    mixer.play(3, high);
    EXPECT_TRUE(mixer.hasSound());
    EXPECT_EQ(mixFrames(mixer, 1), (std::vector<int>{31000}))
        << "two voices add up, clamped to the sample's range";
    mixer.play(3, low); // the voice's new sound replaces the old one, from its start
    // One frame has gone out, so voice 0 has 3 of its 4 frames left, while voice 3 starts afresh
    // with 4. Two frames of 1000 + 1000 leave them 1 and 2 for the next check.
    EXPECT_EQ(mixFrames(mixer, 2), (std::vector<int>{2000, 2000}));
    EXPECT_EQ(mixFrames(mixer, 3), (std::vector<int>{2000, 1000, 0}))
        << "voice 0 ends first, voice 3 a frame later";
    EXPECT_FALSE(mixer.hasSound()) << "a voice whose sound has played out is free";
}

TEST(SoundMixer, StopSilencesOneVoiceAndStopAllEvery) {
    const Samples a = constant(100, 8);
    SoundMixer mixer;
    mixer.play(0, a);
    mixer.play(1, a);
    mixer.stop(1);
    mixer.stop(7); // a voice never used
    EXPECT_EQ(mixFrames(mixer, 1), (std::vector<int>{100}));
    mixer.stopAll();
    EXPECT_FALSE(mixer.hasSound());
    EXPECT_EQ(mixFrames(mixer, 1), (std::vector<int>{0}));
}

TEST(SoundMixer, APausedMixerGivesSilenceAndGoesOnWhereItStopped) {
    Samples rising(3 * MixFormat::kFrameBytes);
    // The left samples 10, 20, 30 all differ, so the output tells which frame the voice has
    // reached.
    for (int f = 0; f < 3; ++f) {
        const auto v = static_cast<std::int16_t>(10 * (f + 1));
        std::memcpy(&rising[static_cast<std::size_t>(f * MixFormat::kFrameBytes)], &v, 2);
    }
    SoundMixer mixer;
    mixer.play(0, rising);
    EXPECT_EQ(mixFrames(mixer, 1), (std::vector<int>{10}));
    mixer.setPaused(true);
    // These two frames must not use up the sound: 20 and 30 still come after the pause.
    EXPECT_EQ(mixFrames(mixer, 2), (std::vector<int>{0, 0}));
    EXPECT_TRUE(mixer.hasSound());
    mixer.setPaused(false);
    EXPECT_EQ(mixFrames(mixer, 2), (std::vector<int>{20, 30}));
}

TEST(SoundMixer, CountsTheSoundLeftAndTheSilenceSince) {
    const Samples second = constant(1, MixFormat::kRate);
    const Samples half = constant(1, MixFormat::kRate / 2);
    SoundMixer mixer;
    mixer.play(0, half);
    mixer.play(1, second);
    EXPECT_DOUBLE_EQ(mixer.secondsLeft(), 1.0) << "the longest sound counts";
    // A quarter of a second leaves 0.25 s of the half-second sound and 0.75 s of the longer one.
    mixFrames(mixer, MixFormat::kRate / 4);
    EXPECT_DOUBLE_EQ(mixer.secondsLeft(), 0.75);
    EXPECT_EQ(mixer.silentBuffers(), 0);
    // A whole second is asked for with 0.75 s left, so this buffer ends in silence yet does not
    // count as a silent one.
    mixFrames(mixer, MixFormat::kRate); // the last samples go out in this buffer
    EXPECT_EQ(mixer.silentBuffers(), 0);
    // The count goes by buffers, not by time: two of 16 frames each make 2.
    mixFrames(mixer, 16);
    mixFrames(mixer, 16);
    EXPECT_EQ(mixer.silentBuffers(), 2);
    EXPECT_DOUBLE_EQ(mixer.secondsLeft(), 0.0);
}

} // namespace
