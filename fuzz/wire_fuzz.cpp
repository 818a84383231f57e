// The relay's messages as a device reads them: whatever arrives, reading it never crashes, and
// what it accepts holds the contract's bounds (seats, keys, frames, codes).
#include "net/Wire.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// Aborting is what the fuzzer records as a crash, and unlike assert it still works in a build with
// NDEBUG.
void check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

// These taps carry no seat of their own here, so only the key and a frame of zero or later are
// checked.
void checkTaps(const std::vector<zarvo::net::Tap>& taps) {
    for (const auto& t : taps) {
        check(zarvo::net::validKey(t.key) && t.frame >= 0);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace wire = zarvo::net::wire;
    const auto message = wire::parse(std::string(reinterpret_cast<const char*>(data), size));
    // Refusing the bytes is a correct result, so only accepted messages go on to the checks.
    if (!message) {
        return 0;
    }
    if (const auto* room = std::get_if<wire::Room>(&*message)) {
        check(wire::validRoomCode(room->room) && (room->seat == 0 || room->seat == 1));
    } else if (const auto* in = std::get_if<zarvo::net::InputMessage>(&*message)) {
        check(in->seat == 0 || in->seat == 1);
        checkTaps(in->taps);
    } else if (const auto* delay = std::get_if<wire::Delay>(&*message)) {
        check(delay->frames >= zarvo::net::kMinDelay && delay->frames <= zarvo::net::kMaxDelay);
    } else if (const auto* log = std::get_if<wire::Log>(&*message)) {
        // The seat test must stay ahead of the last one, because the seat indexes upto: a tap with
        // seat 2 fails at the first term and never reads upto[2].
        for (const auto& t : log->log.taps) {
            check((t.seat == 0 || t.seat == 1) && zarvo::net::validKey(t.key) &&
                  t.frame >= zarvo::net::kFirstPlayFrame &&
                  t.frame <= log->log.upto[static_cast<std::size_t>(t.seat)]);
        }
    }
    return 0;
}
