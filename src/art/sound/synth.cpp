/*
 * Supplies the building blocks for synthesised sounds: envelopes, a two-pole filter, a sine source
 * and whole-buffer operations. Filters and oscillators carry state from sample to sample, so one
 * instance serves one signal and is fed in time order. Finishing comes last, after mixing and
 * filtering, because it measures the loudness of the buffer as it then stands.
 */
#include "art/sound/synth.hpp"

#include <algorithm>
#include <cmath>

namespace platform::art::synth {

namespace {

constexpr float kTwoPi = 6.28318530717959f;

} // namespace

float pluck(float t, float attack, float decay) {
    if (t < 0.0f) {
        return 0.0f;
    }
    if (t < attack) {
        return t / attack;
    }
    // Starts from 1 where the ramp ends, so the two parts join without a step; one `decay` later
    // the level is about 0.37.
    return std::exp(-(t - attack) / decay);
}

float hump(float t, float start, float length) {
    const float u = (t - start) / length;
    if (u <= 0.0f || u >= 1.0f) {
        return 0.0f;
    }
    return 0.5f - 0.5f * std::cos(kTwoPi * u);
}

void Biquad::setCoefficients(float b0, float b1, float b2, float a0, float a1, float a2) {
    b0_ = b0 / a0;
    b1_ = b1 / a0;
    b2_ = b2 / a0;
    a1_ = a1 / a0;
    a2_ = a2 / a0;
}

void Biquad::setLowPass(float frequency, float q) {
    const float w = kTwoPi * frequency / kSampleRate;
    const float alpha = std::sin(w) / (2.0f * q);
    const float c = std::cos(w);
    setCoefficients((1.0f - c) * 0.5f, 1.0f - c, (1.0f - c) * 0.5f, 1.0f + alpha, -2.0f * c,
                    1.0f - alpha);
}

void Biquad::setHighPass(float frequency, float q) {
    const float w = kTwoPi * frequency / kSampleRate;
    const float alpha = std::sin(w) / (2.0f * q);
    const float c = std::cos(w);
    setCoefficients((1.0f + c) * 0.5f, -(1.0f + c), (1.0f + c) * 0.5f, 1.0f + alpha, -2.0f * c,
                    1.0f - alpha);
}

void Biquad::setBandPass(float frequency, float q) {
    const float w = kTwoPi * frequency / kSampleRate;
    const float alpha = std::sin(w) / (2.0f * q);
    const float c = std::cos(w);
    // The b terms sum to zero, so constant input is blocked, while the gain at the centre
    // frequency is 1 whatever `q` is.
    setCoefficients(alpha, 0.0f, -alpha, 1.0f + alpha, -2.0f * c, 1.0f - alpha);
}

float Biquad::process(float x) {
    const float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // Older values must shift first, or x2_ and y2_ would receive the newest sample.
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
}

float Oscillator::next(float frequency) {
    const float value = static_cast<float>(std::sin(phase_));
    phase_ += static_cast<double>(kTwoPi) * frequency / kSampleRate;
    // One subtraction is enough while `frequency` stays below the sample rate; wrapping keeps the
    // phase small and therefore precise.
    if (phase_ > 2.0 * 3.14159265358979) {
        phase_ -= 2.0 * 3.14159265358979;
    }
    return value;
}

void lowPass(Samples& samples, float frequency) {
    // Two passes make a 24 dB/octave slope without resonance.
    for (int pass = 0; pass < 2; ++pass) {
        // A fresh filter per pass, so the second doesn't start with the first one's leftover
        // state.
        Biquad filter;
        filter.setLowPass(frequency, 0.7071f);
        for (float& s : samples) {
            s = filter.process(s);
        }
    }
}

void mixInto(Samples& target, const Samples& source, float offset, float gain) {
    const int start = sampleCount(offset);
    for (size_t i = 0; i < source.size(); ++i) {
        const size_t at = static_cast<size_t>(start) + i;
        if (at >= target.size()) {
            break;
        }
        target[at] += source[i] * gain;
    }
}

void finish(Samples& samples, float fadeIn, float fadeOut) {
    if (samples.empty()) {
        return;
    }
    // One-pole DC blocker (about 20 Hz).
    constexpr float kPole = 0.9972f;
    float previousIn = 0.0f;
    float previousOut = 0.0f;
    for (float& s : samples) {
        const float out = s - previousIn + kPole * previousOut;
        previousIn = s;
        previousOut = out;
        s = out;
    }

    // Capped so that a fade longer than the sound stays inside the buffer; a zero count skips its
    // loop and the division with it.
    const int in = std::min(sampleCount(fadeIn), static_cast<int>(samples.size()));
    const int out = std::min(sampleCount(fadeOut), static_cast<int>(samples.size()));
    for (int i = 0; i < in; ++i) {
        samples[i] *= 0.5f - 0.5f * std::cos(3.14159265f * static_cast<float>(i) / in);
    }
    for (int i = 0; i < out; ++i) {
        samples[samples.size() - 1 - i] *=
            0.5f - 0.5f * std::cos(3.14159265f * static_cast<float>(i) / out);
    }

    float peak = 0.0f;
    for (float s : samples) {
        peak = std::max(peak, std::abs(s));
    }
    if (peak > 0.0f) {
        // Measured after the fades, which alter both level and peak. A sound at -25.5 dB wants a
        // gain of about 2.0, but with a peak of 0.6 the ceiling allows only 0.891 / 0.6 = 1.49, so
        // the smaller wins.
        const float toLoudness = std::pow(10.0f, (kLoudnessDb - rmsDb(samples)) / 20.0f);
        const float toCeiling = std::pow(10.0f, kCeilingDb / 20.0f) / peak;
        const float gain = std::min(toLoudness, toCeiling);
        for (float& s : samples) {
            s *= gain;
        }
    }
}

float rmsDb(const Samples& samples) {
    double sum = 0.0;
    for (float s : samples) {
        sum += static_cast<double>(s) * s;
    }
    const double mean = samples.empty() ? 0.0 : sum / static_cast<double>(samples.size());
    return static_cast<float>(10.0 * std::log10(mean));
}

} // namespace platform::art::synth
