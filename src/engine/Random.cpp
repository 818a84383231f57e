#include "engine/Random.hpp"

namespace platform {

std::uint32_t freshSeed() {
    std::random_device entropy; // getrandom on Linux, the browser's crypto on the web
    return static_cast<std::uint32_t>(entropy());
}

int Random::range(int min, int maxExclusive) {
    if (maxExclusive <= min) {
        return min;
    }
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) -
                                                          static_cast<std::int64_t>(min));
    // Rejection sampling: drop the top sliver of 2^32 that would bias the modulo.
    const std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % span);
    std::uint64_t r = 0;
    do {
        r = engine_();
    } while (r >= limit);
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(r % span));
}

} // namespace platform
