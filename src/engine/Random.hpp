#pragma once

#include <cstdint>
#include <random>

namespace platform {

// Seeded random integers that come out the same on every platform: mt19937 is specified
// exactly by the standard, the standard distributions are not, so the bounded draw is ours.
class Random {
public:
    explicit Random(std::uint32_t seed = 5489u) : engine_(seed) {}

    void reseed(std::uint32_t seed) { engine_.seed(seed); }

    // A uniform integer with min <= result < maxExclusive; min when the range is empty.
    int range(int min, int maxExclusive);

private:
    std::mt19937 engine_;
};

// A seed from the system's entropy, different at every call: a launch that names no seed deals
// its own first match instead of the same one every time.
std::uint32_t freshSeed();

} // namespace platform
