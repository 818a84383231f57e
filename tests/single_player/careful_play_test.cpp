// Careful play: a card tapped that fits no pile shakes and locks its seat's row and stack for a
// moment. Off by default, so a refused tap costs nothing, as it always did.
#include "SinglePlayerFixture.hpp"
#include "cards/GameNames.hpp"
#include "system/SettingsStore.hpp"

#include <ostream>

namespace {

using platform::SceneObject;

struct Choice {
    const char* name;
    int setting; // what the settings hold; -1: nothing written
    bool careful;
};
void PrintTo(const Choice& c, std::ostream* os) {
    *os << c.name;
}

class CarefulPlay : public TableTest, public testing::WithParamInterface<Choice> {
protected:
    void SetUp() override {
        if (GetParam().setting >= 0) {
            game.engine().settings().setInt(zarvo::keys::kCarefulPlay, GetParam().setting);
        }
        start();
        computer().animSpeed = 1000.0f; // keep the opponent out of the way
        skipCountdown();
        setPiles(5, 9);
        setRow(player(), {12, 6, 12, 12, 12});
    }
    SceneObject* slot(int i) { return player().getCards()[static_cast<std::size_t>(i)]; }
};

TEST_P(CarefulPlay, ARefusedCardLocksTheRowForAMomentOnlyWhenChosen) {
    const bool careful = GetParam().careful;
    EXPECT_EQ(player().carefulPlay, careful);
    EXPECT_EQ(computer().carefulPlay, careful);
    SceneObject* refused = slot(0);
    const platform::Vec3 home = player().slotPosition(0);
    tap(refused);
    game.step(2);
    // The refused card shakes in its slot, and comes to rest there.
    EXPECT_EQ(refused->position().x != home.x, careful);
    EXPECT_EQ(slot(0), refused);

    // 0.1 s later a card that fits goes only without the lock.
    game.run(0.1);
    SceneObject* fitting = slot(1);
    tap(fitting);
    EXPECT_EQ(slot(1) == nullptr, !careful);
    const std::size_t stackCards = player().getStackCards().size();
    tap(player().stack);
    EXPECT_EQ(player().getStackCards().size(), careful ? stackCards : stackCards - 1)
        << "the stack is locked with its row";

    // After 0.4 s the row takes taps again.
    game.run(0.35);
    EXPECT_EQ(refused->position(), home);
    if (careful) {
        tap(fitting);
        EXPECT_EQ(slot(1), nullptr);
        tap(player().stack);
        EXPECT_EQ(player().getStackCards().size(), stackCards - 1);
    }
}

INSTANTIATE_TEST_SUITE_P(, CarefulPlay,
                         testing::Values(Choice{"OffByDefault", -1, false}, Choice{"Off", 0, false},
                                         Choice{"On", 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

class CarefulComputer : public TableTest {
protected:
    void SetUp() override {
        game.engine().settings().setInt(zarvo::keys::kCarefulPlay, 1);
        start();
        computer().animSpeed = 1.0f;
        setPiles(5, 9);
        setRow(player(), {12, 12, 12, 12, 12});
        setRow(computer(), {12, 12, 12, 6, 12});
    }
};

// The computer plays under the same rule and so looks before it taps: the cards in front of its
// fitting one cost it nothing, and it plays at its usual moment.
TEST_F(CarefulComputer, LooksBeforeItTapsAndKeepsItsPace) {
    SceneObject* fitting = computer().getCards()[3];
    game.run(3.0 + 0.42); // its first attempt, 0.4 s after the countdown
    EXPECT_EQ(computer().getCards()[3], nullptr);
    EXPECT_EQ(referee().getLeftCard(), fitting);
    EXPECT_FALSE(computer().isLocked());
}

} // namespace
