#pragma once

namespace zarvo {

class MultiPlayerGameController;
class MultiPlayerPlayerPlaceController;
class MultiPlayerStackController;
class MultiPlayerCenterPlaceController;

// The two-player table: the single-player table's classes for two people on one device.
struct TwoPlayerTable {
    using Referee = MultiPlayerGameController;
    using Row = MultiPlayerPlayerPlaceController;
    using Stack = MultiPlayerStackController;
    using Centre = MultiPlayerCenterPlaceController;
    // No move lock: a card is judged whenever the match runs, during a reshuffle too.
    static constexpr bool reshuffleLocksMoves = false;
    // Both rows belong to people.
    static constexpr bool computerInFarSeat = false;
};

} // namespace zarvo
