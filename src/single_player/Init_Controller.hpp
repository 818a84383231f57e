#pragma once

#include "single_player/SinglePlayerTable.hpp"
#include "table/TableSetUp.hpp"

namespace zarvo {

// Builds the single-player table when the scene starts: fits the world to the screen, creates,
// shuffles and deals the 52 cards, starts the countdown, lays out the result screen and asks
// for the banner.
class Init_Controller final : public TableSetUp<SinglePlayerTable> {
public:
    void onSceneStart() override;
    void showAd();
};

} // namespace zarvo
