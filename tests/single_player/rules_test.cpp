/*
 * Checks the referee's rules on a live table by rigging card values. One table of cases taps a
 * card and follows it to the left pile, the right pile or back to its slot; another asks
 * canPlayerMakeMove about prepared rows and stacks. The set-up waits until play is open and holds
 * the computer back, so the piles change through the tests' own moves. The last test needs no deal
 * and counts sorting orders on a referee of its own.
 */
#include "SinglePlayerFixture.hpp"
#include "cards/GameNames.hpp"

namespace {

using platform::SceneObject;

class RulesTest : public TableTest {
protected:
    void SetUp() override {
        start();
        computer().animSpeed = 1000.0f; // keep the opponent out of the way
        skipCountdown();
    }
};

// The tops of both piles, the value of the tapped card, and where that card must end up.
struct MoveCase {
    int left, right, value;
    enum { Left, Right, Refused } expected;
};

class MoveRuleTest : public RulesTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MoveRuleTest, PlaysATappedCardOntoThePileItFits) {
    const MoveCase c = GetParam();
    setPiles(c.left, c.right);
    // The middle slot; the checks below look at the same slot index.
    SceneObject* played = player().getCards()[2];
    card(played).setValue(c.value);
    SceneObject* oldLeft = referee().getLeftCard();
    SceneObject* oldRight = referee().getRightCard();
    // Lets the clock move on before the tap, so a move that is recorded gets a time clearly later
    // than before.
    game.run(0.5);
    const double before = referee().getLastTimeMove();

    tap(played);
    game.run(0.3);

    // A refused card must leave no trace: same slot, same place, still tappable, both piles as
    // they were. The time of the last move stays too, so a wrong tap does not count as a move.
    if (c.expected == MoveCase::Refused) {
        EXPECT_EQ(player().getCards()[2], played);
        EXPECT_TRUE(tappable(played));
        EXPECT_EQ(played->position(), player().slotPosition(2));
        EXPECT_EQ(referee().getLeftCard(), oldLeft);
        EXPECT_EQ(referee().getRightCard(), oldRight);
        EXPECT_EQ(referee().getLastTimeMove(), before);
        return;
    }
    const bool left = c.expected == MoveCase::Left;
    EXPECT_EQ(player().getCards()[2], nullptr);
    EXPECT_FALSE(tappable(played));
    EXPECT_EQ(left ? referee().getLeftCard() : referee().getRightCard(), played);
    // The pile that was not played on must keep its top. For a card played to the left this
    // compares the right top with oldRight.
    EXPECT_EQ(left ? referee().getRightCard() : referee().getLeftCard(), left ? oldRight : oldLeft);
    // In the centre, position 1 is the left pile and position 2 the right one.
    EXPECT_EQ(played->position(), centre().position(left ? 1 : 2));
    EXPECT_GT(referee().getLastTimeMove(), before);
    EXPECT_EQ(centre().getCards().back(), played);
    EXPECT_EQ(countSound("card_move"), 0); // a play makes no sound
}

// A card fits a pile when the values differ by one, and 14 and 2 count as neighbours. On 5 and 9,
// a 6 goes left and a 10 goes right, while an equal 5 is refused. A 6 between 5 and 7 fits both
// and goes left. The wrap reaches no further than 2, so a 3 on 14 and 13 is refused.
INSTANTIATE_TEST_SUITE_P(
    Neighbours, MoveRuleTest,
    ::testing::Values(MoveCase{5, 9, 6, MoveCase::Left}, MoveCase{5, 9, 4, MoveCase::Left},
                      MoveCase{5, 9, 10, MoveCase::Right}, MoveCase{5, 9, 8, MoveCase::Right},
                      MoveCase{14, 9, 2, MoveCase::Left}, MoveCase{2, 9, 14, MoveCase::Left},
                      MoveCase{9, 2, 14, MoveCase::Right}, MoveCase{9, 14, 2, MoveCase::Right},
                      MoveCase{5, 7, 6, MoveCase::Left}, MoveCase{5, 9, 5, MoveCase::Refused},
                      MoveCase{5, 9, 9, MoveCase::Refused}, MoveCase{5, 9, 12, MoveCase::Refused},
                      MoveCase{14, 13, 3, MoveCase::Refused}),
    [](const auto& info) {
        const MoveCase& c = info.param;
        // The name is built from the three numbers, so each case needs its own combination: test
        // names in a suite must be unique.
        return "Left" + std::to_string(c.left) + "Right" + std::to_string(c.right) + "Card" +
               std::to_string(c.value);
    });

struct CanMoveCase {
    const char* name;
    int left, right;
    // Must hold five values, as the test reads indices 0 to 4 without checking the size.
    std::vector<int> row; // values; 0 leaves the slot empty
    bool stackHasCards;
    bool expected;
};

class CanPlayerMakeMoveTest : public RulesTest,
                              public ::testing::WithParamInterface<CanMoveCase> {};

TEST_P(CanPlayerMakeMoveTest, LooksAtTheHumansRowAndStack) {
    const CanMoveCase c = GetParam();
    setPiles(c.left, c.right);
    // Play away the slots meant to be empty, then give the rest their values.
    for (std::size_t i = 0; i < 5; ++i) {
        if (c.row[i] == 0) {
            // A slot is emptied by a real play, which keeps the row, the card and the centre in
            // step. The card is made one above the left pile, or 2 on a 14.
            card(player().getCards()[i]).setValue(leftValue() == 14 ? 2 : leftValue() + 1);
            tap(player().getCards()[i]);
            game.run(0.3);
            ASSERT_EQ(player().getCards()[i], nullptr);
        }
    }
    // The plays above covered the left pile with new tops, so the chosen values have to be set
    // again.
    setPiles(c.left, c.right);
    for (std::size_t i = 0; i < 5; ++i) {
        if (c.row[i] != 0) {
            card(player().getCards()[i]).setValue(c.row[i]);
        }
    }
    if (!c.stackHasCards) {
        // Empties the live list without stopping the rule checks. No frame runs from here to the
        // end of the test, so the check made after each frame does not meet the missing cards.
        player().getStackCards().clear();
    }
    EXPECT_EQ(referee().canPlayerMakeMove(), c.expected);
}

// A fitting row card is enough even with an empty stack. Without one, the stack helps only when a
// slot is free to draw into: five 12s on 5 and 9 mean no move despite a full stack, while four 12s
// and a gap mean a move.
INSTANTIATE_TEST_SUITE_P(
    Table, CanPlayerMakeMoveTest,
    ::testing::Values(CanMoveCase{"FitsLeft", 5, 9, {6, 12, 12, 12, 12}, true, true},
                      CanMoveCase{"FitsRight", 5, 9, {12, 12, 12, 12, 10}, false, true},
                      CanMoveCase{"WrapsOnTheRight", 5, 14, {12, 12, 2, 12, 12}, false, true},
                      CanMoveCase{"WrapsOnTheLeft", 2, 9, {12, 14, 12, 12, 12}, false, true},
                      CanMoveCase{"FullRowNoFitFullStack", 5, 9, {12, 12, 12, 12, 12}, true, false},
                      CanMoveCase{"FourNoFitStackLeft", 5, 9, {12, 0, 12, 12, 12}, true, true},
                      CanMoveCase{"FourNoFitStackEmpty", 5, 9, {12, 0, 12, 12, 12}, false, false},
                      CanMoveCase{"EmptyRowStackLeft", 5, 9, {0, 0, 0, 0, 0}, true, true},
                      CanMoveCase{"EmptyRowStackEmpty", 5, 9, {0, 0, 0, 0, 0}, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SortingOrderTest, HandsOutThreeFiveSeven) {
    platform::headless::HeadlessGame game(tableOptions());
    // A scene with nothing but the referee: dealing a real table could already have taken numbers
    // from the counter.
    game.engine().sceneManager().registerScene("Bare", [](platform::Scene& s) {
        s.createObject(zarvo::objects::kReferee).addComponent<zarvo::Game_Controller>();
    });
    game.engine().sceneManager().loadNow("Bare");
    auto& fresh =
        *game.scene().find(zarvo::objects::kReferee)->getComponent<zarvo::Game_Controller>();
    // Each call moves the counter on by 2, so these three lines depend on their order.
    EXPECT_EQ(fresh.getNewSortingOrder(), 3);
    EXPECT_EQ(fresh.getNewSortingOrder(), 5);
    EXPECT_EQ(fresh.getNewSortingOrder(), 7);
}

} // namespace
