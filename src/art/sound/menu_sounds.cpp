#include "art/sound/menu_sounds.hpp"

#include "art/util/random.hpp"

#include <cmath>

namespace platform::art::sounds {

using namespace synth;

namespace {

// Filtered noise whose band centre follows `centre(t)`, shaped by `level(t)`.
template <typename Centre, typename Level>
Samples sweep(float seconds, std::uint64_t seed, float q, Centre centre, Level level) {
    Samples out(sampleCount(seconds));
    Random random(seed);
    Biquad band;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = timeAt(static_cast<int>(i));
        band.setBandPass(centre(t), q);
        out[i] = band.process(random.signedUnit()) * level(t);
    }
    return out;
}

} // namespace

Samples menuCardsAppear() {
    // Five card backs flicking into place, each with a small rising "pop" in a major arpeggio.
    constexpr float kNotes[] = {523.25f, 659.25f, 783.99f, 1046.5f, 1318.5f};
    Samples out(sampleCount(0.4f));
    Random random(0xA11Eu);
    for (int i = 0; i < 5; ++i) {
        const float start = 0.01f + 0.055f * static_cast<float>(i);
        Samples flick(sampleCount(0.09f));
        Biquad band;
        band.setBandPass(random.range(1800.0f, 2600.0f), 1.1f);
        Oscillator tone;
        for (size_t s = 0; s < flick.size(); ++s) {
            const float t = timeAt(static_cast<int>(s));
            flick[s] = band.process(random.signedUnit()) * pluck(t, 0.001f, 0.01f) +
                       0.35f * tone.next(kNotes[i] * (1.0f + 0.5f * t)) * pluck(t, 0.003f, 0.03f);
        }
        mixInto(out, flick, start, 0.7f + 0.06f * static_cast<float>(i));
    }
    lowPass(out, 9000.0f);
    finish(out, 0.001f, 0.05f);
    return out;
}

Samples menuCardsFly() {
    // A whoosh that rises as the cards speed up and falls away as they pass.
    const auto centre = [](float t) {
        return t < 0.28f ? 450.0f + 2200.0f * (t / 0.28f)
                         : 2650.0f - 1700.0f * ((t - 0.28f) / 0.22f);
    };
    Samples out = sweep(0.5f, 0xF1E5u, 1.1f, centre, [](float t) {
        const float rise = std::pow(std::sin(3.14159265f * std::fmin(t / 0.5f, 1.0f)), 2.0f);
        return rise * (0.6f + 0.4f * std::sin(3.14159265f * t / 0.5f));
    });
    const Samples airy = sweep(
        0.5f, 0xA1Bu, 0.7f, [&](float t) { return centre(t) * 1.9f; },
        [](float t) { return 0.35f * std::pow(std::sin(3.14159265f * t / 0.5f), 3.0f); });
    mixInto(out, airy, 0.0f);
    lowPass(out, 7000.0f);
    finish(out, 0.003f, 0.06f);
    return out;
}

Samples menuSwipe() {
    // A quick upward swish and a bright pop as the last card lands.
    Samples out = sweep(
        0.25f, 0x5171u, 1.3f, [](float t) { return 900.0f + 30000.0f * t; },
        [](float t) { return hump(t, 0.0f, 0.14f); });
    Samples pop(sampleCount(0.13f));
    Oscillator tone;
    for (size_t i = 0; i < pop.size(); ++i) {
        const float t = timeAt(static_cast<int>(i));
        pop[i] =
            tone.next(420.0f + 520.0f * (1.0f - std::exp(-t / 0.015f))) * pluck(t, 0.002f, 0.035f);
    }
    lowPass(out, 9000.0f);
    mixInto(out, pop, 0.1f, 0.8f);
    finish(out, 0.002f, 0.03f);
    return out;
}

} // namespace platform::art::sounds
