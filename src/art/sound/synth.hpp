#pragma once

#include <vector>

namespace platform::art::synth {

constexpr int kSampleRate = 44100;

using Samples = std::vector<float>;

inline int sampleCount(float seconds) {
    return static_cast<int>(seconds * kSampleRate + 0.5f);
}
inline float timeAt(int index) {
    return static_cast<float>(index) / kSampleRate;
}

// Linear attack, then exponential decay with time constant `decay` (seconds).
float pluck(float t, float attack, float decay);
// A smooth 0..1..0 hump over [start, start + length] (a raised cosine).
float hump(float t, float start, float length);

// RBJ-cookbook biquad. The set* calls keep the filter's state, so cut-off sweeps are smooth.
class Biquad {
public:
    void setLowPass(float frequency, float q);
    void setHighPass(float frequency, float q);
    void setBandPass(float frequency, float q);
    float process(float x);

private:
    void setCoefficients(float b0, float b1, float b2, float a0, float a1, float a2);

    float b0_ = 1.0f, b1_ = 0.0f, b2_ = 0.0f, a1_ = 0.0f, a2_ = 0.0f;
    float x1_ = 0.0f, x2_ = 0.0f, y1_ = 0.0f, y2_ = 0.0f;
};

// A sine whose frequency may change per sample without phase jumps.
class Oscillator {
public:
    float next(float frequency);

private:
    double phase_ = 0.0;
};

// Runs the whole sound through a gentle low-pass, to take the hiss off noise-based sounds.
void lowPass(Samples& samples, float frequency);

// Adds `source` into `target` starting at `offset` seconds, scaled by `gain`.
void mixInto(Samples& target, const Samples& source, float offset, float gain = 1.0f);

// Every sound's loudness (RMS over the whole file, in dBFS), so that none stands out of the
// mix; a sound too spiky to get there without its peak passing kCeilingDb stays below it.
constexpr float kLoudnessDb = -19.5f;
constexpr float kCeilingDb = -1.0f;

// Final touches for a sound file: removes DC, fades the ends so nothing clicks, and scales it to
// the common loudness.
void finish(Samples& samples, float fadeIn = 0.0015f, float fadeOut = 0.012f);

// The RMS level of `samples` in dBFS (-inf for silence).
float rmsDb(const Samples& samples);

} // namespace platform::art::synth
