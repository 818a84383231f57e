#pragma once

namespace zarvo {

// A reshuffle of the centre is under way: the single-player referee holds its lock, the
// two-player one has no top cards while the centre is dealt again.
template <class Table> bool reshuffling(const typename Table::Referee& referee) {
    if constexpr (Table::moveLock) {
        return !referee.getCardCanMove();
    } else {
        return !referee.getLeftCard();
    }
}

} // namespace zarvo
