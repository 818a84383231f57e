/*
 * Checks how the centre of the single-player table is refilled by turnCenterCards. While both side
 * stacks hold cards, a call moves the top card of each onto the piles and returns false. Once
 * either is empty, it gathers stacks and centre, shuffles, deals again and returns true, with play
 * locked for 2.1 s. After the match has ended it changes nothing. The tests call it directly and
 * advance the clock by hand, to look at the table before, during and after the animations.
 */
#include "SinglePlayerFixture.hpp"
#include "cards/GameNames.hpp"

#include "system/SettingsStore.hpp"

namespace {

using platform::SceneObject;

class CentreTest : public TableTest {
protected:
    void SetUp() override {
        start();
        computer().animSpeed = 1000.0f; // the tests ask for renewals themselves
        skipCountdown();
        // Drops the sounds made so far, so that counts in the tests start from zero.
        game.audio().clear();
    }
    // Plays slot 0 of the human's row onto the left pile. The slot is empty afterwards, so a
    // second call needs it refilled first.
    void playOneCard() {
        SceneObject* c = player().getCards()[0];
        // Values run upwards and wrap after 14: a pile showing 9 gets a 10, one showing 14 gets a
        // 2.
        card(c).setValue(leftValue() == 14 ? 2 : leftValue() + 1);
        tap(c);
        game.run(0.3);
    }
    // A card of the human's row made to fit the left pile.
    SceneObject* fittingCard() {
        SceneObject* c = player().getCards()[4];
        card(c).setValue(leftValue() == 14 ? 2 : leftValue() + 1);
        return c;
    }
    // Starts at twelve: two pile cards and five in each side stack. A card played from a row adds
    // one; renewals and reshuffles only move cards around within it.
    std::size_t centreTotal() {
        return centre().getCards().size() + stack(zarvo::objects::kLeftStack).getCards().size() +
               stack(zarvo::objects::kRightStack).getCards().size();
    }
};

TEST_F(CentreTest, ARenewalTurnsBothStacksTopCardsOntoThePiles) {
    SceneObject* left = stack(zarvo::objects::kLeftStack).getCards().back();
    SceneObject* right = stack(zarvo::objects::kRightStack).getCards().back();
    const double lastMove = referee().getLastTimeMove();

    EXPECT_FALSE(referee().turnCenterCards());
    EXPECT_EQ(referee().getLeftCard(), left);
    EXPECT_EQ(referee().getRightCard(), right);
    EXPECT_EQ(centre().getCards().size(), 4u);
    EXPECT_EQ(stack(zarvo::objects::kLeftStack).getCards().size(), 4u);
    EXPECT_EQ(countSound("card_move"), 1);
    EXPECT_TRUE(referee().getCardCanMove());
    // A renewal does not count as a move, so the time of the last one stays as it was.
    EXPECT_EQ(referee().getLastTimeMove(), lastMove);

    game.run(0.8);
    EXPECT_EQ(left->position(), centre().position(1));
    EXPECT_EQ(right->position(), centre().position(2));
    EXPECT_TRUE(showsFace(left));
    EXPECT_TRUE(showsFace(right));
    EXPECT_EQ(left->localEulerAngles().y, 180.0f);
    EXPECT_EQ(right->localEulerAngles().y, -180.0f);
}

struct ReshuffleCase {
    int extraPlays;
    std::size_t left, right;
};

class ReshuffleTest : public CentreTest, public ::testing::WithParamInterface<ReshuffleCase> {};

TEST_P(ReshuffleTest, GathersShufflesAndDealsWithPlayLockedMeanwhile) {
    const ReshuffleCase c = GetParam();
    for (int i = 0; i < c.extraPlays; ++i) {
        playOneCard();
    }
    // Renewals until the side stacks have run out.
    while (!stack(zarvo::objects::kLeftStack).getCards().empty()) {
        // Each renewal takes one card from both stacks, so watching the left one is enough.
        ASSERT_FALSE(referee().turnCenterCards());
        game.run(0.8);
    }
    const std::size_t total = 12 + static_cast<std::size_t>(c.extraPlays);
    ASSERT_EQ(centreTotal(), total);
    game.audio().clear();

    EXPECT_TRUE(referee().turnCenterCards());
    // The first step ran at once: the lock is on and the stacks are gathered.
    EXPECT_FALSE(referee().getCardCanMove());
    EXPECT_TRUE(stack(zarvo::objects::kRightStack).getCards().empty());
    EXPECT_EQ(centre().getCards().size(), total);

    SceneObject* refused = fittingCard();
    tap(refused);
    EXPECT_EQ(player().getCards()[4], refused);
    game.run(2.0);
    // The deal has changed the piles, so the card is fitted again; otherwise the tap could be
    // refused for its value and not for the lock.
    card(refused).setValue(leftValue() == 14 ? 2 : leftValue() + 1);
    tap(refused);
    EXPECT_EQ(player().getCards()[4], refused) << "refused until 2.1 s after the start";

    EXPECT_EQ(stack(zarvo::objects::kLeftStack).getCards().size(), c.left);
    EXPECT_EQ(centre().getCards().size(), 2u);
    EXPECT_EQ(stack(zarvo::objects::kRightStack).getCards().size(), c.right);
    EXPECT_EQ(referee().getLeftCard(), centre().getCards()[0]);
    EXPECT_EQ(referee().getRightCard(), centre().getCards()[1]);
    for (const char* name : {zarvo::objects::kLeftStack, zarvo::objects::kRightStack}) {
        for (SceneObject* s : stack(name).getCards()) {
            EXPECT_TRUE(showsBack(s));
            EXPECT_EQ(s->position(), stack(name).object().position());
        }
    }

    game.run(0.1);
    EXPECT_TRUE(referee().getCardCanMove());
    card(refused).setValue(leftValue() == 14 ? 2 : leftValue() + 1);
    tap(refused);
    EXPECT_EQ(player().getCards()[4], nullptr);
    // Both counts run from the clear before the reshuffle to the final tap.
    EXPECT_EQ(countSound("shuffle"), 1);
    EXPECT_EQ(countSound("card_move"), 1);
}

// Two cards go to the piles and the rest are split, an odd one going right: 12 - 2 = 10 gives 5
// and 5, 13 - 2 = 11 gives 5 and 6.
INSTANTIATE_TEST_SUITE_P(CentreSizes, ReshuffleTest,
                         ::testing::Values(ReshuffleCase{0, 5, 5}, ReshuffleCase{1, 5, 6}),
                         [](const auto& info) {
                             return std::string(info.param.extraPlays ? "Thirteen" : "Twelve");
                         });

TEST_F(CentreTest, OneEmptySideStackIsEnoughForAReshuffle) {
    takeOffTable(stack(zarvo::objects::kRightStack).getCards());
    const std::size_t leftBefore = stack(zarvo::objects::kLeftStack).getCards().size();
    EXPECT_TRUE(referee().turnCenterCards());
    EXPECT_TRUE(stack(zarvo::objects::kLeftStack).getCards().empty());
    // No time has passed since the call, so the left stack's cards are gathered at once, on top of
    // the two already in the centre.
    EXPECT_EQ(centre().getCards().size(), 2 + leftBefore);
}

TEST_F(CentreTest, RenewalAndReshuffleAreSilentWhenMuted) {
    game.engine().settings().setInt(zarvo::keys::kMute, 1);
    EXPECT_FALSE(referee().turnCenterCards());
    game.run(0.8);
    takeOffTable(stack(zarvo::objects::kLeftStack).getCards());
    EXPECT_TRUE(referee().turnCenterCards());
    game.run(2.5);
    EXPECT_TRUE(game.audio().played().empty());
    EXPECT_TRUE(referee().getCardCanMove());
}

TEST_F(CentreTest, AReshuffleRightAfterRenewalsLeavesNoCardFaceUpInAStack) {
    // Five renewals in a row empty both side stacks; their flips are still pending when the
    // reshuffle shows all backs.
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(referee().turnCenterCards());
    }
    EXPECT_TRUE(referee().turnCenterCards());
    // Long enough for the flips left over from the renewals to have run, and for the 2.1 s lock to
    // lift.
    game.run(2.2);
    for (const char* name : {zarvo::objects::kLeftStack, zarvo::objects::kRightStack}) {
        for (SceneObject* s : stack(name).getCards()) {
            EXPECT_TRUE(showsBack(s))
                << name << " holds a face-up card of value " << card(s).getValue();
        }
    }
    game.run(1.0);
    EXPECT_TRUE(showsFace(referee().getLeftCard()));
    EXPECT_TRUE(showsFace(referee().getRightCard()));
}

TEST_F(CentreTest, NothingIsRenewedAfterTheMatchEnded) {
    referee().finishedGame(false);
    const zarvo::CardList left = stack(zarvo::objects::kLeftStack).getCards();
    SceneObject* top = referee().getLeftCard();
    EXPECT_FALSE(referee().turnCenterCards());
    // An empty side stack would start a reshuffle in a running match; here the call must still
    // return false and leave the lock off.
    takeOffTable(stack(zarvo::objects::kRightStack).getCards());
    EXPECT_FALSE(referee().turnCenterCards());
    EXPECT_EQ(stack(zarvo::objects::kLeftStack).getCards(), left);
    EXPECT_EQ(referee().getLeftCard(), top);
    EXPECT_TRUE(referee().getCardCanMove());
    EXPECT_EQ(countSound("card_move"), 0);
}

} // namespace
