/*
 * Drives the two-player scene with simulated taps until a side wins, then checks the result
 * screen, the analytics event and that no card was lost. On each pass of the loop a seat whose
 * waiting time is over picks a target from its row, the pile tops and its stack, and taps it; then
 * the game advances one step. Both seats draw from one random generator, so a seed fixes the whole
 * sequence of choices.
 */
#include "TwoPlayerFixture.hpp"
#include "cards/GameNames.hpp"
#include "engine/Canvas.hpp"

#include "engine/Random.hpp"

#include <string>

// Two people play whole matches through the screen: each taps a card that fits when they see
// one, else their stack, at a human pace, and now and then a card that does not fit.
class TwoPlayerMatchTest : public TwoPlayerTest,
                           public ::testing::WithParamInterface<std::uint32_t> {
protected:
    // One person's next tap, or nothing to tap.
    const platform::SceneObject* choose(Row& row, platform::Random& rng) {
        const auto* left = referee().getLeftCard();
        const auto* right = referee().getRightCard();
        bool freeSlot = false;
        for (const platform::SceneObject* c : row.getCards()) {
            if (!c) {
                freeSlot = true;
                continue;
            }
            const int v = card(c).getValue();
            // Either top can be null, as during a reshuffle, and then nothing fits. With tops 5
            // and 9, a 10 fits because it neighbours the 9.
            const bool fits = left && right &&
                              (zarvo::areNeighbours(v, card(left).getValue()) ||
                               zarvo::areNeighbours(v, card(right).getValue()));
            // The roll happens only for a card that does not fit, and a zero taps it anyway, so
            // refused cards are exercised too.
            if (fits || rng.range(0, 20) == 0) {
                return c;
            }
        }
        // Drawing needs both a free slot and a card in the stack; otherwise this person waits.
        return freeSlot && !row.getStackCards().empty() ? row.stack : nullptr;
    }
};

TEST_P(TwoPlayerMatchTest, PlaysThroughToTheResultScreen) {
    platform::Random rng(GetParam());
    skipCountdown();
    double nextOne = 0.0;
    double nextTwo = 0.0;
    // In seconds of game time: a match that never ends fails the assertion after the loop instead
    // of hanging.
    const double giveUp = 900.0;
    while (referee().isGameRunning() && game.engine().clock().now() < giveUp) {
        const double now = game.engine().clock().now();
        if (now >= nextOne) {
            if (const auto* target = choose(one(), rng)) {
                // Each seat has its own finger, 1 or 2, so both can tap in the same pass.
                game.pressScreen(screenPoint(target), 1);
                game.releaseScreen(screenPoint(target), 1);
            }
            // Set even when there was nothing to tap, so the next look comes at least 0.3 s later.
            nextOne = now + 0.3 + rng.range(0, 60) / 100.0;
        }
        if (now >= nextTwo) {
            if (const auto* target = choose(two(), rng)) {
                game.pressScreen(screenPoint(target), 2);
                game.releaseScreen(screenPoint(target), 2);
            }
            nextTwo = now + 0.3 + rng.range(0, 60) / 100.0;
        }
        game.step();
    }
    ASSERT_FALSE(referee().isGameRunning()) << "no winner after " << giveUp << " s";
    game.run(2.0);
    EXPECT_EQ(game.engine().analytics().events(), std::vector<std::string>{"ended_round"});
    const std::string title = result().winText->getComponent<platform::Text>()->text;
    const std::string farTitle = result().farTitle->getComponent<platform::Text>()->text;
    EXPECT_TRUE(title == "You win!" || title == "You lose") << title;
    EXPECT_NE(title, farTitle) << "one seat wins, the other loses";
    EXPECT_EQ(result().farTitle->getComponent<platform::Text>()->color.a, 1.0f);
    EXPECT_EQ(result().winText->getComponent<platform::Text>()->color.a, 1.0f);
    // Every card is somewhere: 52 in rows, stacks and the centre.
    std::size_t total = centre().getCards().size() +
                        stack(zarvo::objects::kLeftStack).getCards().size() +
                        stack(zarvo::objects::kRightStack).getCards().size();
    // Played slots stay in the row as null, so only the non-null ones count.
    for (Row* row : {&one(), &two()}) {
        total += row->getStackCards().size();
        total += static_cast<std::size_t>(std::count_if(
            row->getCards().begin(), row->getCards().end(), [](auto* c) { return c; }));
    }
    EXPECT_EQ(total, 52u);
}

// The seed varies only the taps; the fixture always gives the game itself 77.
INSTANTIATE_TEST_SUITE_P(Seeds, TwoPlayerMatchTest, ::testing::Values(1u, 2u, 3u),
                         [](const auto& info) { return "Seed" + std::to_string(info.param); });
