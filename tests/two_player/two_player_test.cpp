#include "TwoPlayerFixture.hpp"
#include "cards/GameNames.hpp"
#include "engine/Canvas.hpp"

#include <algorithm>
#include <string>

using platform::SceneObject;

TEST_F(TwoPlayerTest, DealsLikeTheSinglePlayerTable) {
    for (Row* row : {&one(), &two()}) {
        EXPECT_EQ(std::count(row->getCards().begin(), row->getCards().end(), nullptr), 0);
        EXPECT_EQ(row->getStackCards().size(), 15u);
        for (SceneObject* c : row->getStackCards()) {
            EXPECT_TRUE(card(c).showsBack());
        }
    }
    EXPECT_EQ(stack(zarvo::objects::kLeftStack).getCards().size(), 5u);
    EXPECT_EQ(stack(zarvo::objects::kRightStack).getCards().size(), 5u);
    EXPECT_EQ(pileCards(), 2u);
    // Player one at the bottom with the stack below the leftmost slot, player two at the top
    // with the stack above the rightmost slot.
    EXPECT_LT(one().getCards()[0]->position().y, two().getCards()[0]->position().y);
    EXPECT_LT(one().stack->position().y, one().getCards()[0]->position().y);
    EXPECT_EQ(one().stack->position().x, one().getCards()[0]->position().x);
    EXPECT_GT(two().stack->position().y, two().getCards()[4]->position().y);
    EXPECT_EQ(two().stack->position().x, two().getCards()[4]->position().x);
}

TEST_F(TwoPlayerTest, NothingTakesTapsDuringTheCountdownAndEverythingAfterIt) {
    game.run(2.9);
    tap(one().getCards()[0]);
    tap(two().stack);
    EXPECT_EQ(two().getStackCards().size(), 15u);
    for (Row* row : {&one(), &two()}) {
        EXPECT_FALSE(tappable(row->stack));
        for (SceneObject* c : row->getCards()) {
            EXPECT_FALSE(tappable(c));
        }
    }
    game.run(0.15);
    for (Row* row : {&one(), &two()}) {
        EXPECT_TRUE(tappable(row->stack));
        for (SceneObject* c : row->getCards()) {
            EXPECT_TRUE(tappable(c));
        }
    }
    EXPECT_FALSE(
        stack(zarvo::objects::kLeftStack).object().getComponent<platform::BoxCollider2D>());
}

struct PlayCase {
    int left;
    int right;
    int card;
    int expectedPile; // 1 left, 2 right, 0 refused
};

class TwoPlayerRuleTest : public TwoPlayerTest, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(TwoPlayerRuleTest, JudgesEitherRowsCardsLeftPileFirst) {
    const PlayCase c = GetParam();
    skipCountdown();
    for (Row* row : {&one(), &two()}) {
        setPiles(c.left, c.right);
        SceneObject* played = row->getCards()[2];
        card(played).setValue(c.card);
        const double before = referee().getLastTimeMove();
        tap(played);
        if (c.expectedPile == 0) {
            EXPECT_EQ(row->getCards()[2], played);
            EXPECT_EQ(referee().getLastTimeMove(), before);
            continue;
        }
        EXPECT_EQ(row->getCards()[2], nullptr);
        EXPECT_EQ(c.expectedPile == 1 ? referee().getLeftCard() : referee().getRightCard(), played);
        game.run(0.3);
        const platform::Vec3 pile = centre().position(c.expectedPile);
        EXPECT_NEAR(played->position().x, pile.x, 1e-4f);
        EXPECT_NEAR(played->position().y, pile.y, 1e-4f);
    }
}

INSTANTIATE_TEST_SUITE_P(Rules, TwoPlayerRuleTest,
                         ::testing::Values(PlayCase{5, 7, 6, 1}, PlayCase{14, 9, 2, 1},
                                           PlayCase{9, 2, 14, 2}, PlayCase{9, 14, 2, 2},
                                           PlayCase{8, 8, 8, 0}, PlayCase{3, 12, 7, 0}),
                         [](const auto& info) {
                             // "Card6OnPiles5And7"
                             const PlayCase& c = info.param;
                             return "Card" + std::to_string(c.card) + "OnPiles" +
                                    std::to_string(c.left) + "And" + std::to_string(c.right);
                         });

TEST_F(TwoPlayerTest, EitherRowCanDrawAndPlayTheDrawnCardAtOnce) {
    skipCountdown();
    for (Row* row : {&one(), &two()}) {
        setPiles(4, 12);
        card(row->getCards()[1]).setValue(5);
        card(row->getCards()[3]).setValue(11);
        tap(row->getCards()[1]);
        tap(row->getCards()[3]);
        SceneObject* top = row->getStackCards().back();
        tap(row->stack);
        EXPECT_EQ(row->getCards()[1], top);
        EXPECT_TRUE(tappable(top));
        card(top).setValue(6); // fits the left pile's 5
        tap(top);              // on its way, before its flip has shown the face
        EXPECT_EQ(row->getCards()[1], nullptr);
        EXPECT_EQ(referee().getLeftCard(), top);
        game.run(0.25); // the next draw comes from under the played card otherwise
        tap(row->stack);
        game.run(0.25);
        tap(row->stack);
        EXPECT_NE(row->getCards()[1], nullptr);
        EXPECT_NE(row->getCards()[3], nullptr);
        EXPECT_EQ(row->getStackCards().size(), 12u);
        game.run(0.25);
        tap(row->stack); // full row: nothing happens
        EXPECT_EQ(row->getStackCards().size(), 12u);
    }
}

TEST_F(TwoPlayerTest, TwoFingersInOneFrameOnTheTwoRowsBothLand) {
    skipCountdown();
    setPiles(6, 11);
    SceneObject* a = one().getCards()[0];
    SceneObject* b = two().getCards()[4];
    card(a).setValue(7);
    card(b).setValue(12);
    game.pressScreen(screenPoint(a), 1);
    game.pressScreen(screenPoint(b), 2);
    game.step();
    EXPECT_EQ(referee().getLeftCard(), a);
    EXPECT_EQ(referee().getRightCard(), b);
    EXPECT_EQ(one().getCards()[0], nullptr);
    EXPECT_EQ(two().getCards()[4], nullptr);
}

TEST_F(TwoPlayerTest, TheWatchRenewsTwoSecondsAfterNobodyCanMoveAndLooksAgain300msLater) {
    block();
    game.run(3.0 + 1.95);
    EXPECT_EQ(pileCards(), 2u);
    game.run(0.1); // 5.05 s: the first renewal, 2 s after the countdown's end found nobody able
    EXPECT_EQ(pileCards(), 4u);
    EXPECT_EQ(stack(zarvo::objects::kLeftStack).getCards().size(), 4u);
    game.run(2.2); // 7.25 s
    EXPECT_EQ(pileCards(), 4u);
    game.run(0.1); // 7.35 s: the watch came back at 5.3 s, found nobody able, renewed at 7.3 s
    EXPECT_EQ(pileCards(), 6u);
}

TEST_F(TwoPlayerTest, NoRenewalWhileSomebodyCanMove) {
    block();
    setRow(two(), {10, 10, 11, 10, 10}); // player two's 11 fits the tens
    game.run(8.0);
    EXPECT_EQ(pileCards(), 2u);
}

TEST_F(TwoPlayerTest, AReshuffleReplacesTheRenewalAndTheWatchResumes2300msAfterIt) {
    block();
    // The left side stack has run out: its cards wait on the right one.
    zarvo::CardList& left = stack(zarvo::objects::kLeftStack).getCards();
    zarvo::CardList& right = stack(zarvo::objects::kRightStack).getCards();
    right.insert(right.end(), left.begin(), left.end());
    left.clear();
    game.run(5.05); // the reshuffle started at 5.0 s
    EXPECT_TRUE(stack(zarvo::objects::kRightStack).getCards().empty());
    game.run(1.1); // 6.15 s: still gathered in the middle
    EXPECT_EQ(stack(zarvo::objects::kLeftStack).getCards().size(), 0u);
    game.run(0.1); // 6.25 s: dealt 5 / 2 / 5 at 6.2 s
    EXPECT_EQ(stack(zarvo::objects::kLeftStack).getCards().size(), 5u);
    EXPECT_EQ(stack(zarvo::objects::kRightStack).getCards().size(), 5u);
    EXPECT_EQ(pileCards(), 2u);
    EXPECT_EQ(referee().getLeftCard(), nullptr);
    game.run(0.4); // 6.65 s: the new tops were set at 6.6 s
    EXPECT_EQ(referee().getLeftCard(), centre().getCards()[0]);
    block();       // keep it blocked so the watch's return shows as a renewal
    game.run(2.6); // 9.25 s
    EXPECT_EQ(pileCards(), 2u);
    game.run(0.1); // the watch came back at 7.3 s and renewed at 9.3 s
    EXPECT_EQ(pileCards(), 4u);
}

TEST_F(TwoPlayerTest, ACardFitsAsSoonAsTheReshuffleSetTheNewTops) {
    skipCountdown();
    takeOffTable(stack(zarvo::objects::kLeftStack).getCards()); // as if it had run out
    ASSERT_TRUE(referee().turnCenterCards());
    const double started = game.engine().clock().now();
    SceneObject* mine = one().getCards()[0];
    game.run(0.3); // gathering: no pile has a top card, so nothing fits and nothing is lost
    for (int value = 2; value <= 14; ++value) {
        card(mine).setValue(value);
        tap(mine);
    }
    EXPECT_EQ(one().getCards()[0], mine);
    while (game.engine().clock().now() - started < 1.6 - 1e-6) {
        game.step();
    }
    SceneObject* leftTop = referee().getLeftCard();
    ASSERT_EQ(leftTop, centre().getCards()[0]);
    EXPECT_FALSE(showsFace(leftTop)); // still turning
    card(mine).setValue(card(leftTop).getValue() == 14 ? 2 : card(leftTop).getValue() + 1);
    tap(mine);
    EXPECT_EQ(referee().getLeftCard(), mine);
}

TEST_F(TwoPlayerTest, ACardTappedDuringTheReshuffleNeverEndsFaceUpInASideStack) {
    skipCountdown();
    takeOffTable(stack(zarvo::objects::kRightStack).getCards());
    ASSERT_TRUE(referee().turnCenterCards());
    // Tap every fitting-looking card of both rows all through the gathering and dealing.
    for (int frame = 0; frame < 100; ++frame) {
        for (Row* row : {&one(), &two()}) {
            for (SceneObject* c : row->getCards()) {
                if (c) {
                    if (SceneObject* top = referee().getLeftCard()) {
                        card(c).setValue(card(top).getValue() == 14 ? 2 : card(top).getValue() + 1);
                    }
                    tap(c);
                }
            }
        }
    }
    game.run(1.0);
    for (const char* side : {zarvo::objects::kLeftStack, zarvo::objects::kRightStack}) {
        for (SceneObject* c : stack(side).getCards()) {
            EXPECT_TRUE(card(c).showsBack()) << side;
        }
    }
    // Whatever lies on the centre, the referee's tops are the cards drawn on top of each pile.
    const auto topmost = [&](int pile) {
        SceneObject* best = nullptr;
        for (SceneObject* c : centre().getCards()) {
            const platform::Vec3 p = centre().position(pile);
            if (std::abs(c->position().x - p.x) < 1e-3f &&
                (!best ||
                 card(c).back->getComponent<platform::SpriteRenderer>()->sortingOrder >
                     card(best).back->getComponent<platform::SpriteRenderer>()->sortingOrder)) {
                best = c;
            }
        }
        return best;
    };
    EXPECT_EQ(topmost(1), referee().getLeftCard());
    EXPECT_EQ(topmost(2), referee().getRightCard());
}

TEST_F(TwoPlayerTest, EitherRowCanFinishAndTheResultNamesIt) {
    for (const bool playerTwo : {true, false}) {
        game.engine().sceneManager().loadNow(zarvo::kMultiPlayer);
        skipCountdown();
        Row& row = playerTwo ? two() : one();
        takeOffTable(row.getStackCards());
        setPiles(3, 9);
        setRow(row, {4, 5, 8, 6, 7});
        for (SceneObject* c : row.getCards()) {
            tap(c);
        }
        EXPECT_FALSE(referee().isGameRunning());
        EXPECT_FALSE(tappable(one().stack));
        EXPECT_FALSE(tappable(two().stack));
        // Each seat reads its own result: the near one's title, the far one's turned copy.
        EXPECT_EQ(result().winText->getComponent<platform::Text>()->text,
                  playerTwo ? "You lose" : "You win!");
        EXPECT_EQ(result().farTitle->getComponent<platform::Text>()->text,
                  playerTwo ? "You win!" : "You lose");
        EXPECT_EQ(game.engine().analytics().events().back(), "ended_round");
        game.run(3.0); // the watch ends; nothing renews after the end
        EXPECT_FALSE(referee().isGameRunning());
    }
} // "Play again" replays the mode just played: another match for two people, no computer in
// player two's seat.
TEST_F(TwoPlayerTest, PlayAgainStartsAnotherTwoPlayerMatch) {
    skipCountdown();
    referee().finishedGame(true);
    game.run(1.6);
    ASSERT_TRUE(result().isShown());
    game.tapWorld(platform::Vec2(result().restartButton->position()));
    game.run(1.2);
    EXPECT_EQ(game.scene().name(), zarvo::kMultiPlayer);
    EXPECT_EQ(game.engine().sceneManager().loadsDone(), 2);
    EXPECT_NE(game.scene().find(zarvo::objects::kTwoPlayerSeats[1].row), nullptr);
}
