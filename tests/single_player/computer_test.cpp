#include "SinglePlayerFixture.hpp"
#include "cards/GameNames.hpp"

#include "engine/Clock.hpp"

#include <cmath>

namespace {

using platform::SceneObject;

// The opponent at pace 1: attempts every 0.4 s, 0.2 s after a draw, before and after a renewal.
class ComputerTest : public TableTest {
protected:
    void SetUp() override {
        start();
        computer().animSpeed = 1.0f;
        setPiles(5, 9);
        setRow(computer(), {12, 12, 12, 12, 12});
        setRow(player(), {12, 12, 12, 12, 12});
        // A jack at the bottom of the right side stack could fit one day: blocked, not dead.
        card(stack(zarvo::objects::kRightStack).getCards().front()).setValue(11);
    }
    static void setRow(zarvo::Player_Place_Controller& row, std::vector<int> values) {
        for (std::size_t i = 0; i < 5; ++i) {
            if (SceneObject* c = row.getCards()[i]) {
                card(c).setValue(values[i]);
            }
        }
    }
    // Runs until the given game time (the clock never stops here: no full-screen ad is due).
    void runUntil(double t) {
        const double left = t - scene().clock().now();
        game.step(std::max(0, static_cast<int>(std::ceil(left / game.stepSeconds() - 1e-6))));
    }
    std::size_t computerCards() {
        return static_cast<std::size_t>(std::count_if(computer().getCards().begin(),
                                                      computer().getCards().end(),
                                                      [](auto* c) { return c != nullptr; }));
    }
};

TEST_F(ComputerTest, PlaysTheLowerFittingSlotFirstAtItsPace) {
    SceneObject* slot1 = computer().getCards()[1];
    SceneObject* slot3 = computer().getCards()[3];
    card(slot1).setValue(6);
    card(slot3).setValue(4);
    runUntil(3.38);
    EXPECT_EQ(computerCards(), 5u) << "the first attempt comes 0.4 s after the countdown";
    runUntil(3.42);
    EXPECT_EQ(computer().getCards()[1], nullptr);
    EXPECT_EQ(referee().getLeftCard(), slot1);
    EXPECT_EQ(computer().getCards()[3], slot3);
    // Made to fit the new left pile (6), slot 3 goes on the next attempt, 0.4 s later.
    card(slot3).setValue(7);
    runUntil(3.78);
    EXPECT_EQ(computer().getCards()[3], slot3);
    runUntil(3.82);
    EXPECT_EQ(computer().getCards()[3], nullptr);
    EXPECT_EQ(referee().getLeftCard(), slot3);
}

TEST_F(ComputerTest, NeverPlaysWithinAnAnimationOfTheLastPlay) {
    SceneObject* mine = computer().getCards()[0];
    card(mine).setValue(6);
    runUntil(3.3);
    // The human plays onto the right pile just before the computer's attempt at 3.4 s.
    SceneObject* human = player().getCards()[0];
    card(human).setValue(10);
    tap(human);
    ASSERT_EQ(referee().getRightCard(), human);
    runUntil(3.45);
    EXPECT_EQ(computer().getCards()[0], mine) << "3.4 s is within 0.2 s of the human's play";
    runUntil(3.78);
    EXPECT_EQ(computer().getCards()[0], mine);
    runUntil(3.82);
    EXPECT_EQ(computer().getCards()[0], nullptr);
}

TEST_F(ComputerTest, DrawsOneCardPerAttempt) {
    // Empty three slots by playing them off while nothing else can move.
    for (std::size_t i : {0u, 2u, 4u}) {
        card(computer().getCards()[i]).setValue(leftValue() == 14 ? 2 : leftValue() + 1);
        ASSERT_TRUE(card(computer().getCards()[i]).onTap());
    }
    setRow(computer(), {0, 12, 0, 12, 0});
    const std::size_t stackBefore =
        stack(zarvo::objects::kSinglePlayerSeats[1].stack).getCards().size();
    // The drawn cards are made unplayable as they land, so each attempt has to draw.
    auto keepDrawnUnplayable = [&] {
        for (SceneObject* c : computer().getCards()) {
            if (c) {
                card(c).setValue(12);
            }
        }
    };
    const double draws[] = {3.4, 4.0, 4.6};
    for (std::size_t n = 0; n < 3; ++n) {
        runUntil(draws[n] - 0.02);
        keepDrawnUnplayable();
        EXPECT_EQ(computerCards(), 2 + n);
        runUntil(draws[n] + 0.02);
        keepDrawnUnplayable();
        EXPECT_EQ(computerCards(), 3 + n);
        EXPECT_EQ(stack(zarvo::objects::kSinglePlayerSeats[1].stack).getCards().size(),
                  stackBefore - n - 1);
    }
}

TEST_F(ComputerTest, AsksForARenewalWhenNobodyCanMove) {
    const std::size_t before = stack(zarvo::objects::kLeftStack).getCards().size();
    // 3.4 s: no play, the draw into a full row fails; 0.2 s later the human is found stuck,
    // and 0.2 s after that the centre is renewed.
    runUntil(3.78);
    EXPECT_EQ(stack(zarvo::objects::kLeftStack).getCards().size(), before);
    runUntil(3.82);
    EXPECT_EQ(stack(zarvo::objects::kLeftStack).getCards().size(), before - 1);
}

TEST_F(ComputerTest, HoldsBackWhileTheHumanCanStillDraw) {
    // One empty slot on the human's side and cards on its stack: not blocked.
    card(player().getCards()[2]).setValue(6);
    runUntil(3.1);
    tap(player().getCards()[2]);
    setPiles(5, 9);
    const std::size_t before = stack(zarvo::objects::kLeftStack).getCards().size();
    runUntil(6.0);
    EXPECT_EQ(stack(zarvo::objects::kLeftStack).getCards().size(), before);
}

TEST_F(ComputerTest, WaitsOutAReshuffleBeforeItsNextAttempt) {
    takeOffTable(stack(zarvo::objects::kLeftStack).getCards());
    runUntil(3.82); // the renewal request starts a reshuffle
    EXPECT_FALSE(referee().getCardCanMove());
    // Next attempt: 10 T + T k + 2 T k = 2.6 s later, after the lock has lifted at 2.1 s.
    SceneObject* mine = computer().getCards()[0];
    runUntil(3.8 + 2.2);
    ASSERT_TRUE(referee().getCardCanMove());
    card(mine).setValue(leftValue() == 14 ? 2 : leftValue() + 1);
    runUntil(3.8 + 2.58);
    EXPECT_EQ(computer().getCards()[0], mine);
    runUntil(3.8 + 2.62);
    EXPECT_EQ(computer().getCards()[0], nullptr);
}

TEST_F(ComputerTest, ACardLookedPastStaysAndNeitherDrawsNorCallsTheTableBlocked) {
    // A gentle level that always looks past a fitting card, while the human is stuck.
    computer().overlookPerMille = 1000;
    SceneObject* mine = computer().getCards()[0];
    card(mine).setValue(6);
    const std::size_t leftBefore = stack("LeftStack").getCards().size();
    const std::size_t stackBefore = stack("ComputerStack").getCards().size();
    runUntil(6.0);
    EXPECT_EQ(computer().getCards()[0], mine);
    EXPECT_EQ(stack("LeftStack").getCards().size(), leftBefore) << "no renewal: it had a move";
    EXPECT_EQ(stack("ComputerStack").getCards().size(), stackBefore);
    // Looking again, it sees the card at its next attempt.
    computer().overlookPerMille = 0;
    runUntil(6.45);
    EXPECT_EQ(computer().getCards()[0], nullptr);
}

TEST_F(ComputerTest, StopsWhenTheMatchEnds) {
    runUntil(3.1);
    referee().finishedGame(true);
    card(computer().getCards()[0]).setValue(6);
    const std::size_t stackBefore =
        stack(zarvo::objects::kSinglePlayerSeats[1].stack).getCards().size();
    const std::size_t leftBefore = stack(zarvo::objects::kLeftStack).getCards().size();
    runUntil(8.0);
    EXPECT_EQ(computerCards(), 5u);
    EXPECT_EQ(stack(zarvo::objects::kSinglePlayerSeats[1].stack).getCards().size(), stackBefore);
    EXPECT_EQ(stack(zarvo::objects::kLeftStack).getCards().size(), leftBefore);
}

} // namespace
