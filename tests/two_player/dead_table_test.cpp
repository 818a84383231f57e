/*
 * Brings a two-seat match to a position where no card fits and expects the table to end it, pick a
 * winner and say why. A case may first empty draw stacks and have the seats play a card each; only
 * then are the values rigged, because the rigging would overwrite the fitting values those plays
 * need. The checks follow the game clock: first that play has stopped, then what the result screen
 * reads.
 */
#include "TwoPlayerFixture.hpp"
#include "cards/GameNames.hpp"
#include "engine/Canvas.hpp"
#include "table/DeadTable.hpp"

#include <ostream>
#include <string>
#include <vector>

namespace {

using platform::SceneObject;

struct DeadCase {
    const char* name;
    // The draw stacks that have run out: those sides hold fewer cards and cannot draw.
    std::vector<const char*> emptyStacks;
    // The rows that play one card each, in this order, before the table dies.
    std::vector<int> plays;
    const char* title; // player one's; player two reads the other

    const char* reason;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name where it would
// otherwise dump the struct's bytes.
void PrintTo(const DeadCase& c, std::ostream* os) {
    *os << c.name;
}

class TwoPlayerDeadTable : public TwoPlayerTest, public ::testing::WithParamInterface<DeadCase> {
protected:
    // No row card from 2 to 6 neighbours a 9, so neither pile takes one. Draw stacks keep their
    // values: where one still has cards, its row is full.
    void kill() {
        killTable({&one(), &two()}, centre(),
                  {&stack(zarvo::objects::kLeftStack), &stack(zarvo::objects::kRightStack)});
    }
    // A missing line reads as empty text, so the comparison fails with a message instead of
    // dereferencing null.
    std::string endReason() {
        const SceneObject* line = game.scene().find(zarvo::objects::kEndReason);
        return line ? line->getComponent<platform::Text>()->text : "";
    }
};

// The watch ends the match instead of renewing the piles for ever: fewer cards left wins, and
// on a tie the side that played the last card.
TEST_P(TwoPlayerDeadTable, EndsTheMatchAndNamesTheWinner) {
    const DeadCase c = GetParam();
    for (const char* empty : c.emptyStacks) {
        takeOffTable(stack(empty).getCards());
    }
    skipCountdown();
    // Seats count from 1 here, while kTwoPlayerSeats is indexed from 0.
    for (const int seat : c.plays) {
        // Set again before each play: the first 6 goes on the left 5 and becomes the top, and a
        // second 6 would not fit on it.
        setPiles(5, 9);
        SceneObject* played = (seat == 1 ? one() : two()).getCards()[0];
        card(played).setValue(6);
        tap(played);
        ASSERT_EQ((seat == 1 ? one() : two()).getCards()[0], nullptr);
    }
    kill();
    // A renewal would take a card from this stack, so an unchanged size shows that none happened.
    const std::size_t leftStack = stack(zarvo::objects::kLeftStack).getCards().size();
    game.run(3.0); // the watch finds nobody able to move, and 2 s later ends the match
    EXPECT_FALSE(referee().isGameRunning());
    EXPECT_EQ(stack(zarvo::objects::kLeftStack).getCards().size(), leftStack);
    EXPECT_FALSE(tappable(one().stack));
    EXPECT_FALSE(tappable(two().stack));

    game.run(10.0);
    EXPECT_TRUE(result().isShown());
    EXPECT_EQ(result().winText->getComponent<platform::Text>()->text, c.title);
    EXPECT_EQ(result().farTitle->getComponent<platform::Text>()->text,
              std::string(c.title) == "You win!" ? "You lose" : "You win!");
    EXPECT_EQ(endReason(), c.reason);
    EXPECT_EQ(game.engine().analytics().events(), std::vector<std::string>{"ended_round"});
    // The fixture starts this count at 5, and one ended match takes one off.
    EXPECT_EQ(game.engine().settings().getInt(zarvo::keys::kNextAd), 4);
}

// With one draw stack gone, a seat holds 5 cards against 20. With both gone and one card played
// each, it is 4 against 4, and the order of plays decides.
INSTANTIATE_TEST_SUITE_P(Table, TwoPlayerDeadTable,
                         ::testing::Values(DeadCase{"PlayerOneHoldsFewer",
                                                    {zarvo::objects::kTwoPlayerSeats[0].stack},
                                                    {},
                                                    "You win!",
                                                    "No moves left: fewer cards wins"},
                                           DeadCase{"PlayerTwoHoldsFewer",
                                                    {zarvo::objects::kTwoPlayerSeats[1].stack},
                                                    {},
                                                    "You lose",
                                                    "No moves left: fewer cards wins"},
                                           DeadCase{"EvenPlayerTwoPlayedLast",
                                                    {zarvo::objects::kTwoPlayerSeats[0].stack,
                                                     zarvo::objects::kTwoPlayerSeats[1].stack},
                                                    {1, 2},
                                                    "You lose",
                                                    "No moves left, a tie: last play wins"},
                                           DeadCase{"EvenPlayerOnePlayedLast",
                                                    {zarvo::objects::kTwoPlayerSeats[0].stack,
                                                     zarvo::objects::kTwoPlayerSeats[1].stack},
                                                    {2, 1},
                                                    "You win!",
                                                    "No moves left, a tie: last play wins"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
