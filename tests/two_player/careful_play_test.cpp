// Careful play at a table for two: a refused card locks only its own seat.
#include "TwoPlayerFixture.hpp"
#include "cards/GameNames.hpp"
#include "system/SettingsStore.hpp"

namespace {

class TwoPlayerCarefulPlay : public TableFixture<zarvo::TwoPlayerTable> {
protected:
    TwoPlayerCarefulPlay() : TableFixture(tableOptions(77), zarvo::kMultiPlayer) {
        game.engine().settings().setInt(zarvo::keys::kCarefulPlay, 1);
        start();
        skipCountdown();
    }
    Row& seat(int i) { return find<Row>(zarvo::objects::kTwoPlayerSeats[i].row); }
};

TEST_F(TwoPlayerCarefulPlay, ARefusedCardLocksItsOwnSeatOnly) {
    for (const int refusing : {0, 1}) {
        SCOPED_TRACE(refusing);
        const int other = 1 - refusing;
        setPiles(5, 9);
        setRow(seat(refusing), {12, 6, 12, 12, 12});
        setRow(seat(other), {4, 12, 12, 12, 12});
        tap(seat(refusing).getCards()[0]);
        EXPECT_TRUE(seat(refusing).isLocked());
        EXPECT_FALSE(seat(other).isLocked());
        // The other seat plays on at once; the refusing one only after the lock.
        platform::SceneObject* fitting = seat(other).getCards()[0];
        tap(fitting);
        EXPECT_EQ(seat(other).getCards()[0], nullptr);
        tap(seat(refusing).getCards()[1]);
        EXPECT_NE(seat(refusing).getCards()[1], nullptr);
        game.run(0.45);
        EXPECT_FALSE(seat(refusing).isLocked());
        setPiles(5, 9);
        tap(seat(refusing).getCards()[1]);
        EXPECT_EQ(seat(refusing).getCards()[1], nullptr);
        game.run(0.5); // the played cards land, the next seat's turn
        tap(seat(0).stack);
        tap(seat(1).stack);
        game.run(0.8);
    }
}

} // namespace
