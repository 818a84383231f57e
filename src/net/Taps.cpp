/*
 * Puts one frame's taps from both seats in order: a stable partition moves the first seat's
 * forward and keeps each seat's own sequence.
 */
#include "net/Taps.hpp"

#include <algorithm>

namespace zarvo::net {

std::vector<SeatTap> orderedForFrame(std::vector<SeatTap> taps, std::int64_t frame,
                                     std::uint64_t hashBefore) {
    const int first = firstSeatOf(frame, hashBefore);
    std::stable_partition(taps.begin(), taps.end(),
                          [first](const SeatTap& t) { return t.seat == first; });
    return taps;
}

} // namespace zarvo::net
