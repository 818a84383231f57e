#include "SinglePlayerFixture.hpp"
#include "cards/GameNames.hpp"
#include "table/DeadTable.hpp"

#include "engine/Canvas.hpp"

#include <ostream>

namespace {

using platform::SceneObject;

class DeadTableTest : public TableTest {
protected:
    void kill() {
        killTable({&player(), &computer()}, centre(),
                  {&stack(zarvo::objects::kLeftStack), &stack(zarvo::objects::kRightStack)});
    }
    float alpha(const char* object) {
        return scene().find(object)->getComponent<platform::Text>()->color.a;
    }
    std::string endReason() {
        const SceneObject* line = scene().find(zarvo::objects::kEndReason);
        return line ? line->getComponent<platform::Text>()->text : "";
    }
    long logged(const std::string& line) {
        const auto& lines = game.engine().log().lines();
        return std::count(lines.begin(), lines.end(), line);
    }
};

struct DeadCase {
    const char* name;
    // The draw stack that has run out, if any: that side holds fewer cards.
    const char* emptyStack;
    bool playerWins;
    const char* reason;
};
void PrintTo(const DeadCase& c, std::ostream* os) {
    *os << c.name;
}

class DeadTableEnds : public DeadTableTest, public ::testing::WithParamInterface<DeadCase> {};

// Instead of renewing the piles for ever, the match ends as a finished match: the side with
// fewer cards left wins, the result screen says why, and the match is counted once.
TEST_P(DeadTableEnds, AsAFinishedMatchWonByTheSideWithFewerCards) {
    const DeadCase c = GetParam();
    if (c.emptyStack) {
        takeOffTable(stack(c.emptyStack).getCards());
    }
    kill();
    const std::size_t leftStack = stack(zarvo::objects::kLeftStack).getCards().size();
    skipCountdown();
    game.run(1.0); // the computer finds nobody able to move 0.8 s into play
    EXPECT_FALSE(referee().isGameRunning());
    EXPECT_EQ(stack(zarvo::objects::kLeftStack).getCards().size(), leftStack); // no renewal
    EXPECT_FALSE(tappable(player().getCards()[0]));
    EXPECT_FALSE(tappable(player().stack));

    game.run(10.0);
    EXPECT_TRUE(result().isShown());
    EXPECT_EQ(alpha(c.playerWins ? zarvo::objects::kWinText : zarvo::objects::kLostText), 1.0f);
    EXPECT_EQ(alpha(c.playerWins ? zarvo::objects::kLostText : zarvo::objects::kWinText), 0.0f);
    EXPECT_EQ(endReason(), c.reason);
    EXPECT_EQ(alpha(zarvo::objects::kEndReason), 1.0f);
    EXPECT_EQ(game.engine().analytics().events(), std::vector<std::string>{"ended_round"});
    EXPECT_EQ(logged("CHECKING"), 1);
    EXPECT_EQ(game.engine().settings().getInt(zarvo::keys::kNextAd), 4);
    EXPECT_EQ(referee().getWinner(), c.playerWins ? &player() : &computer());
}

INSTANTIATE_TEST_SUITE_P(
    Table, DeadTableEnds,
    ::testing::Values(DeadCase{"HumanHoldsFewer", zarvo::objects::kSinglePlayerSeats[0].stack, true,
                               "No moves left: fewer cards wins"},
                      DeadCase{"ComputerHoldsFewer", zarvo::objects::kSinglePlayerSeats[1].stack,
                               false, "No moves left: fewer cards wins"},
                      // Twenty cards each and none played: the human's seat takes the tie.
                      DeadCase{"EvenFromTheDeal", nullptr, true, "No moves from the deal: a tie"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DeadTableTest, OneCardInTheCentreThatFitsKeepsTheMatchGoing) {
    kill();
    // Deep in the left side stack, a seven would fit the sixes once it comes up.
    card(stack(zarvo::objects::kLeftStack).getCards().front()).setValue(7);
    skipCountdown();
    game.run(3.0);
    EXPECT_TRUE(referee().isGameRunning());
    EXPECT_LT(stack(zarvo::objects::kLeftStack).getCards().size(), 5u); // renewed instead
    EXPECT_EQ(scene().find(zarvo::objects::kEndReason), nullptr);
}

TEST_F(DeadTableTest, AFreeSlotAndACardToDrawKeepTheMatchGoing) {
    kill();
    takeOffTable(stack(zarvo::objects::kSinglePlayerSeats[1].stack)
                     .getCards()); // the computer cannot draw...
    const SceneObject* drawn = player().getStackCards().back();
    card(player().getCards()[4]).setValue(8); // ...but the human can play, then draw
    skipCountdown();
    tap(player().getCards()[4]);
    game.run(3.0);
    EXPECT_TRUE(referee().isGameRunning());
    EXPECT_EQ(player().getCards()[4], nullptr);
    tap(player().stack);
    EXPECT_EQ(player().getCards()[4], drawn);
}

} // namespace
