#include "art/sound/game_sounds.hpp"

#include "art/util/random.hpp"

#include <algorithm>
#include <cmath>

namespace platform::art::sounds {

using namespace synth;

namespace {

// A bell-like note: a few partials, the higher ones dying away faster.
Samples bellNote(float frequency, float seconds, float decay) {
    struct Partial {
        float ratio, gain, decayScale;
    };
    constexpr Partial kPartials[] = {
        {1.0f, 1.0f, 1.0f}, {2.0f, 0.35f, 0.6f}, {3.01f, 0.14f, 0.4f}, {4.2f, 0.06f, 0.3f}};
    Samples out(sampleCount(seconds));
    Oscillator oscillators[4];
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = timeAt(static_cast<int>(i));
        float v = 0.0f;
        for (int p = 0; p < 4; ++p) {
            v += oscillators[p].next(frequency * kPartials[p].ratio) * kPartials[p].gain *
                 pluck(t, 0.002f, decay * kPartials[p].decayScale);
        }
        out[i] = v;
    }
    return out;
}

// A few milliseconds of band-limited noise: the tick of one card edge.
Samples cardTick(Random& random, float centre, float decay) {
    Samples out(sampleCount(decay * 7.0f));
    Biquad band;
    band.setBandPass(centre, 1.4f);
    for (size_t i = 0; i < out.size(); ++i) {
        out[i] =
            band.process(random.signedUnit()) * pluck(timeAt(static_cast<int>(i)), 0.0004f, decay);
    }
    return out;
}

} // namespace

Samples countdownTick() {
    // A round beep: the tone swells in over 8 ms and dies away smoothly, with a soft octave and
    // no noisy snap, so neither edge clicks.
    Samples out(sampleCount(0.18f));
    Oscillator tone;
    Oscillator overtone;
    constexpr float kSwell = 0.008f;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = timeAt(static_cast<int>(i));
        const float swell = t < kSwell ? 0.5f - 0.5f * std::cos(3.14159265f * t / kSwell) : 1.0f;
        const float body = tone.next(880.0f) + 0.15f * overtone.next(1760.0f);
        out[i] = body * swell * std::exp(-std::max(0.0f, t - kSwell) / 0.045f);
    }
    lowPass(out, 5000.0f);
    finish(out, 0.002f, 0.05f);
    return out;
}

Samples cardMove() {
    Samples out(sampleCount(0.12f));
    Random random(0xCA4Du);
    Biquad slide;
    Biquad snap;
    snap.setLowPass(1400.0f, 0.8f);
    Oscillator thump;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = timeAt(static_cast<int>(i));
        // The slide brightens then dulls as the card slows; the snap is the card landing.
        slide.setBandPass(3600.0f - 16000.0f * t, 0.9f);
        const float swish = slide.process(random.signedUnit()) * hump(t, 0.0f, 0.085f);
        const float land = t - 0.07f;
        const float hit = land < 0.0f
                              ? 0.0f
                              : snap.process(random.signedUnit()) * pluck(land, 0.0008f, 0.008f) +
                                    0.5f * thump.next(170.0f) * pluck(land, 0.001f, 0.012f);
        out[i] = 0.8f * swish + hit;
    }
    lowPass(out, 6000.0f);
    finish(out, 0.002f, 0.02f);
    return out;
}

Samples riffleShuffle() {
    constexpr float kLength = 0.6f;
    Samples out(sampleCount(kLength));
    Random random(0x5EEDu);

    // The riffle speeds up in the middle and slows as the last cards fall.
    constexpr int kClicks = 46;
    float t = 0.03f;
    for (int i = 0; i < kClicks; ++i) {
        const float progress = static_cast<float>(i) / (kClicks - 1);
        const float gap = 0.0075f + 0.0075f * std::pow(2.0f * progress - 1.0f, 2.0f);
        // One draw per statement: argument evaluation order differs between compilers.
        const float pitch = random.range(2200.0f, 5200.0f);
        const float decay = random.range(0.0012f, 0.0022f);
        const float jitter = random.range(-0.001f, 0.001f);
        const float level = random.range(0.5f, 1.0f);
        mixInto(out, cardTick(random, pitch, decay), t + jitter, level);
        t += gap;
    }

    // Air moving under the cards, and the soft bump of the deck squaring up.
    Biquad air;
    air.setLowPass(1800.0f, 0.7f);
    Biquad bump;
    bump.setLowPass(500.0f, 0.8f);
    Oscillator body;
    for (size_t i = 0; i < out.size(); ++i) {
        const float now = timeAt(static_cast<int>(i));
        out[i] += 0.12f * air.process(random.signedUnit()) * hump(now, 0.0f, 0.5f);
        const float land = now - (t + 0.01f);
        if (land > 0.0f) {
            out[i] += 1.6f * bump.process(random.signedUnit()) * pluck(land, 0.001f, 0.012f) +
                      0.35f * body.next(130.0f) * pluck(land, 0.002f, 0.02f);
        }
    }
    lowPass(out, 8000.0f);
    finish(out, 0.002f, 0.03f);
    return out;
}

Samples coinChime() {
    Samples out(sampleCount(0.5f));
    mixInto(out, bellNote(987.77f, 0.5f, 0.07f), 0.0f, 0.8f);     // B5
    mixInto(out, bellNote(1318.51f, 0.42f, 0.13f), 0.075f, 1.0f); // E6
    finish(out, 0.001f, 0.06f);
    return out;
}

Samples buttonClick() {
    Samples out(sampleCount(0.05f));
    Oscillator tone;
    Random random(0xC11Cu);
    Biquad crisp;
    crisp.setHighPass(2500.0f, 0.7f);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = timeAt(static_cast<int>(i));
        const float pitch = 700.0f + 1100.0f * std::exp(-t / 0.006f);
        out[i] = tone.next(pitch) * pluck(t, 0.0008f, 0.008f) +
                 0.4f * crisp.process(random.signedUnit()) * pluck(t, 0.0003f, 0.0018f);
    }
    finish(out, 0.0005f, 0.012f);
    return out;
}

} // namespace platform::art::sounds
