#include "sim/BlindTapper.hpp"

#include "engine/Engine.hpp"
#include "engine/SceneObject.hpp"

namespace zarvo::sim {

BlindTapper::BlindTapper(platform::Engine& engine, const TableView& table, Seat seat,
                         std::uint32_t seed, int finger)
    : engine_(engine), table_(table), seat_(seat), random_(seed), finger_(finger),
      tapAt_(engine.clock().now()) {}

void BlindTapper::update() {
    const double now = engine_.clock().now();
    if (!table_.running()) {
        tapAt_ = now; // from the start of play on
        return;
    }
    if (now < tapAt_) {
        return;
    }
    // Our own draw: the standard distributions differ between standard libraries.
    const double unit = static_cast<double>(random_()) / 4294967296.0;
    tapAt_ += kShortestGap + (kLongestGap - kShortestGap) * unit;
    const std::size_t target = next_;
    next_ = (next_ + 1) % 6;
    const platform::SceneObject* tapped =
        target < 5 ? table_.row(seat_)[target] : &table_.drawStack(seat_);
    // An empty slot is felt: the tap there finds nothing.
    if (!tapped) {
        return;
    }
    const platform::Vec3 at = tapped->position();
    const platform::Vec2 screen = engine_.worldToScreen({at.x, at.y});
    engine_.pushPointer({finger_, screen, platform::PointerEvent::Phase::Down});
    engine_.pushPointer({finger_, screen, platform::PointerEvent::Phase::Up});
}

} // namespace zarvo::sim
