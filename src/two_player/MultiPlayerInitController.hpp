#pragma once

#include "table/TableSetUp.hpp"
#include "two_player/TwoPlayerTable.hpp"

namespace zarvo {

// Builds the two-player table when the scene starts. It runs the single-player set-up's steps,
// but lays out the result screen before the referee's sequence starts and makes the banner
// here, with no step of its own for it.
class MultiPlayerInitController final : public TableSetUp<TwoPlayerTable> {
public:
    void onSceneStart() override;
};

} // namespace zarvo
