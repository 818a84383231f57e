/*
 * Plays and draws cards on a live single-player table to check how a row and its stack work
 * together. playSlot empties a chosen slot by making its card fit, and a tap on the stack then
 * refills the row from the stack's last card. The same moves decide the end of the match, which
 * needs both the row and the stack to be empty. Cards that refuse screen taps are driven through
 * onTap directly.
 */
#include "SinglePlayerFixture.hpp"
#include "cards/GameNames.hpp"

namespace {

using platform::SceneObject;

class RowTest : public TableTest {
protected:
    void SetUp() override {
        start();
        computer().animSpeed = 1000.0f; // keep the opponent out of the way
        skipCountdown();
    }
    // Plays slot i by giving it a value that fits the left pile.
    void playSlot(std::size_t i) {
        // One above the left pile, with 14 wrapping round to 2: on a 9 the card becomes a 10, on a
        // 14 it becomes a 2.
        card(player().getCards()[i]).setValue(leftValue() == 14 ? 2 : leftValue() + 1);
        tap(player().getCards()[i]);
        game.run(0.3);
        // A failed assertion leaves this helper but not the calling test, which carries on with
        // its next line.
        ASSERT_EQ(player().getCards()[i], nullptr);
    }
    zarvo::Stack_Controller& drawStack() {
        return stack(zarvo::objects::kSinglePlayerSeats[0].stack);
    }
};

TEST_F(RowTest, AStackTapFillsTheLeftmostEmptySlotWithATappableCard) {
    // Slot 3 is emptied before slot 1, so filling slot 1 first shows that position decides and not
    // the order of emptying.
    playSlot(3);
    playSlot(1);
    SceneObject* top = drawStack().getCards().back();
    // The stack starts with 15 cards and deals from the back: index 14 goes first, then index 13.
    SceneObject* next = drawStack().getCards()[13];

    tap(&drawStack().object());
    EXPECT_EQ(player().getCards()[1], top);
    EXPECT_EQ(card(top).getIndex(), 1);
    EXPECT_TRUE(tappable(top));
    EXPECT_EQ(drawStack().getCards().size(), 14u);
    game.run(0.25);
    EXPECT_EQ(top->position(), player().slotPosition(1));

    // Tappable at once: before its flip has shown the face, it can be played.
    card(top).setValue(leftValue() == 14 ? 2 : leftValue() + 1);
    tap(top);
    EXPECT_EQ(referee().getLeftCard(), top);

    tap(&drawStack().object());
    // Playing the drawn card emptied slot 1 again, so the second draw lands there too and slot 3
    // stays empty to the end.
    EXPECT_EQ(player().getCards()[1], next);
    game.run(1.0);
    EXPECT_TRUE(showsFace(next));
    EXPECT_EQ(next->localEulerAngles().y, 180.0f); // the human's cards turn to the left
    EXPECT_EQ(player().getCards()[3], nullptr);
}

TEST_F(RowTest, AStackTapDoesNothingOnAFullRowOrAnEmptyStack) {
    // A copy, since getCards gives the live list and would always equal itself.
    const zarvo::CardList before = drawStack().getCards();
    tap(&drawStack().object());
    EXPECT_EQ(drawStack().getCards(), before);
    EXPECT_EQ(player().getCards()[0]->position(), player().slotPosition(0));

    // With a slot free, the empty stack is the one thing left that can refuse the draw.
    playSlot(0);
    takeOffTable(drawStack().getCards());
    EXPECT_FALSE(drawStack().onTap());
    tap(&drawStack().object());
    EXPECT_EQ(player().getCards()[0], nullptr);
}

TEST_F(RowTest, TheComputersDrawnCardsNeverTakeTaps) {
    auto& computerStack = stack(zarvo::objects::kSinglePlayerSeats[1].stack);
    SceneObject* first = computer().getCards()[0];
    card(first).setValue(leftValue() == 14 ? 2 : leftValue() + 1);
    // The computer's cards have their tap areas off, so the play is made by calling onTap. It
    // empties slot 0, where the draw below must land.
    ASSERT_TRUE(card(first).onTap());
    SceneObject* top = computerStack.getCards().back();
    ASSERT_TRUE(computerStack.onTap());
    EXPECT_EQ(computer().getCards()[0], top);
    EXPECT_FALSE(tappable(top));
    game.run(1.0);
    // 180 and -180 degrees look alike at rest; the sign tells which way the card turned.
    EXPECT_EQ(top->localEulerAngles().y, -180.0f); // the computer's turn the other way
}

TEST_F(RowTest, ACentreSideStackTakesNoDraw) {
    auto& left = stack(zarvo::objects::kLeftStack);
    const std::size_t before = left.getCards().size();
    EXPECT_FALSE(left.onTap());
    EXPECT_EQ(left.getCards().size(), before);
    // And a tap on a centre card answers false.
    EXPECT_FALSE(card(left.getCards().back()).onTap());
    EXPECT_FALSE(card(referee().getLeftCard()).onTap());
}

TEST_F(RowTest, EmptyingRowAndStackEndsTheMatchAsAWin) {
    // Empties the stack first, so four plays leave one card and a running match, and the fifth
    // play wins it.
    takeOffTable(drawStack().getCards());
    for (std::size_t i = 0; i < 4; ++i) {
        playSlot(i);
    }
    EXPECT_TRUE(referee().isGameRunning());
    playSlot(4);
    EXPECT_FALSE(referee().isGameRunning());
}

TEST_F(RowTest, TheLastRowCardWithCardsOnTheStackDoesNotEndTheMatch) {
    for (std::size_t i = 0; i < 5; ++i) {
        playSlot(i);
    }
    EXPECT_TRUE(referee().isGameRunning());
}

} // namespace
