#pragma once

#include "table/TableFixture.hpp"
#include "two_player/MultiPlayerCenterPlaceController.hpp"
#include "two_player/MultiPlayerGameController.hpp"
#include "two_player/MultiPlayerPlayerPlaceController.hpp"
#include "two_player/MultiPlayerStackController.hpp"

// The real two-player scene, loaded at once.
class TwoPlayerTest : public TableFixture<zarvo::TwoPlayerTable> {
protected:
    TwoPlayerTest() : TableFixture(tableOptions(77), zarvo::kMultiPlayer) { start(); }

    Row& one() { return find<Row>(zarvo::objects::kTwoPlayerSeats[0].row); }
    Row& two() { return find<Row>(zarvo::objects::kTwoPlayerSeats[1].row); }

    // A table on which nobody can move: full rows of tens on piles of tens, tens waiting on the
    // side stacks too, so that renewals keep it blocked. A jack at the bottom of the right side
    // stack could fit one day, so the table is not dead.
    void block() {
        setPiles(10, 10);
        setRow(one(), {10, 10, 10, 10, 10});
        setRow(two(), {10, 10, 10, 10, 10});
        for (const char* side : {zarvo::objects::kLeftStack, zarvo::objects::kRightStack}) {
            for (platform::SceneObject* c : stack(side).getCards()) {
                card(c).setValue(10);
            }
        }
        card(stack(zarvo::objects::kRightStack).getCards().front()).setValue(11);
    }
    std::size_t pileCards() { return centre().getCards().size(); }
};
