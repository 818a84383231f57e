/*
 * Moves a match's table on by one frame at a time: the taps first, then one fixed engine frame,
 * then the hash and the check for the end. The hash of one frame goes into ordering the taps of
 * the next, so these steps must keep their order.
 */
#include "net/MatchTable.hpp"

#include "engine/Engine.hpp"
#include "net/MatchHash.hpp"
#include "net/TableTaps.hpp"

namespace zarvo::net {

MatchTable::MatchTable(platform::Engine& engine, std::uint32_t seed, const std::string& scene)
    : engine_(engine), table_(engine) {
    // The deal is the first draw after the seed, on every device alike.
    engine_.random().reseed(seed);
    engine_.sceneManager().loadNow(scene);
}

void MatchTable::step(std::vector<SeatTap> taps) {
    // Without a view the taps are dropped, yet the engine still runs and the frame still counts.
    if (const TableView* table = table_.view()) {
        for (const SeatTap& t : orderedForFrame(std::move(taps), frame_, hash_)) {
            applyTap(*table, t.seat == 0 ? Seat::Near : Seat::Far, t.key);
        }
    }
    engine_.frame(kStepSeconds);
    if (const TableView* table = table_.view()) {
        hash_ = matchHash(*table, frame_);
        if (!endFrame_ && !table->running()) {
            endFrame_ = frame_;
        }
    }
    ++frame_;
}

int MatchTable::winner() {
    const TableView* table = table_.view();
    if (!endFrame_ || !table || !table->winner()) {
        return -1;
    }
    return indexOf(*table->winner());
}

} // namespace zarvo::net
