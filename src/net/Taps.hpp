#pragma once

#include <cstdint>
#include <vector>

namespace zarvo::net {

// A network match runs in fixed steps of 1/60 s; frames count them from the table's load.
inline constexpr double kStepSeconds = 1.0 / 60.0;
inline constexpr int kStepsPerSecond = 60;
// The countdown fills frames 0..179: no card can be played before frame 180.
inline constexpr std::int64_t kFirstPlayFrame = 180;
// A tap's key: a row slot 0..4, or the seat's draw stack.
inline constexpr int kDrawStackKey = 5;
// The input delay's bounds, in frames.
inline constexpr int kMinDelay = 3;
inline constexpr int kMaxDelay = 15;

// The delay for a measured round trip between the devices: all of it in frames, rounded up (the
// tap's way, and time for TCP to resend a lost packet), and three frames more; the relay's rule.
constexpr int delayForRoundTrip(double roundTripMs) {
    // A round trip: the tap's way there, and as long again for TCP to resend a lost packet.
    const double frames = roundTripMs / (1000.0 / kStepsPerSecond);
    int whole = static_cast<int>(frames);
    if (whole < frames) {
        ++whole;
    }
    const int delay = whole + 3; // and the session's packing
    return delay < kMinDelay ? kMinDelay : delay > kMaxDelay ? kMaxDelay : delay;
}

// What a device shows when its match stops for a reason of the network.
inline constexpr const char* kDisagreeLine = "The two devices disagree — match stopped";
inline constexpr const char* kOpponentLeftLine = "Your opponent left";

constexpr bool validKey(int key) {
    return key >= 0 && key <= kDrawStackKey;
}

// One seat's tap as it travels: the frame it applies at and what it touched.
struct Tap {
    std::int64_t frame = 0;
    int key = 0;
    bool operator==(const Tap&) const = default;
};

// A tap of either seat, as a match's log holds it.
struct SeatTap {
    int seat = 0;
    std::int64_t frame = 0;
    int key = 0;
    bool operator==(const SeatTap&) const = default;
};

// Which seat's taps go first among both seats' taps of frame `frame`: it turns with the frame
// and with the table's hash at the end of the frame before, so neither seat is favoured.
constexpr int firstSeatOf(std::int64_t frame, std::uint64_t hashBefore) {
    return static_cast<int>((static_cast<std::uint64_t>(frame) + (hashBefore & 1u)) % 2u);
}

// Both seats' taps of one frame in the order they apply: all of the first seat's, in the order
// made, then the other's.
std::vector<SeatTap> orderedForFrame(std::vector<SeatTap> taps, std::int64_t frame,
                                     std::uint64_t hashBefore);

} // namespace zarvo::net
