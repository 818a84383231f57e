#pragma once

#include <cstdint>

namespace platform::art {

// SplitMix64: tiny, fast and fully specified, so a fixed seed gives the same numbers on every
// compiler and standard library (unlike the std:: distributions).
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [0, 1).
    float unit() { return static_cast<float>(next() >> 40) / 16777216.0f; }
    float range(float lo, float hi) { return lo + (hi - lo) * unit(); }
    // Uniform in [-1, 1): white noise.
    float signedUnit() { return unit() * 2.0f - 1.0f; }

private:
    std::uint64_t state_;
};

} // namespace platform::art
