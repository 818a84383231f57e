#include "SinglePlayerFixture.hpp"
#include "cards/GameNames.hpp"

#include "single_player/Init_Controller.hpp"
#include "system/SettingsStore.hpp"

namespace {

using platform::SceneObject;

// The sounds expected are per picture, not for the whole countdown: 1 gives 3 in total, 0 gives
// none.
struct CountdownCase {
    int mute;
    long soundsExpected;
};

class CountdownTest : public TableTest, public ::testing::WithParamInterface<CountdownCase> {
protected:
    void SetUp() override {
        game.engine().settings().setInt(zarvo::keys::kMute, GetParam().mute);
        start();
        computer().animSpeed = 1000.0f; // keep the opponent out of the way
    }
    // The set-up that laid the countdown out; it stays for the whole match.
    const zarvo::Init_Controller& setUp() {
        return *scene().find(zarvo::objects::kSetUp)->getComponent<zarvo::Init_Controller>();
    }
    const platform::Sprite* picture() {
        return scene()
            .find(zarvo::objects::kCountdownIcon)
            ->getComponent<platform::SpriteRenderer>()
            ->sprite;
    }
};

TEST_P(CountdownTest, ShowsThreePicturesOneSecondApartThenOpensPlay) {
    const long perStep = GetParam().soundsExpected;
    const std::string pictures[] = {"images/countdown_3.png", "images/countdown_2.png",
                                    "images/countdown_1.png"};
    // First picture and sound in the set-up frame.
    EXPECT_EQ(picture()->name, pictures[0]);
    EXPECT_EQ(countSound("countdown"), perStep);
    EXPECT_EQ(setUp().countDownIconObject(), scene().find(zarvo::objects::kCountdownIcon));
    game.run(0.98);
    EXPECT_EQ(picture()->name, pictures[0]);
    game.run(0.05);
    EXPECT_EQ(picture()->name, pictures[1]);
    EXPECT_EQ(countSound("countdown"), 2 * perStep);
    game.run(1.0);
    EXPECT_EQ(picture()->name, pictures[2]);
    EXPECT_EQ(countSound("countdown"), 3 * perStep);

    // Nothing is live before 3 s: a tap on a card or on the stack does nothing.
    SceneObject* first = player().getCards()[0];
    EXPECT_FALSE(tappable(first));
    tap(&stack(zarvo::objects::kSinglePlayerSeats[0].stack).object());
    tap(first);
    EXPECT_EQ(stack(zarvo::objects::kSinglePlayerSeats[0].stack).getCards().size(), 15u);
    EXPECT_EQ(player().getCards()[0], first);
    EXPECT_TRUE(scene()
                    .find(zarvo::objects::kCountdownVeil)
                    ->getComponent<platform::SpriteRenderer>()
                    ->enabled);

    game.run(3.02 - 2.05);
    EXPECT_FALSE(scene()
                     .find(zarvo::objects::kCountdownVeil)
                     ->getComponent<platform::SpriteRenderer>()
                     ->enabled);
    EXPECT_EQ(scene().find(zarvo::objects::kCountdownIcon), nullptr);
    // The set-up held the picture by id: it now reads as gone, not as freed memory.
    EXPECT_EQ(setUp().countDownIconObject(), nullptr);
    for (SceneObject* c : player().getCards()) {
        EXPECT_TRUE(tappable(c));
    }
    EXPECT_TRUE(tappable(&stack(zarvo::objects::kSinglePlayerSeats[0].stack).object()));
    for (SceneObject* c : computer().getCards()) {
        EXPECT_FALSE(tappable(c));
    }
    EXPECT_EQ(countSound("countdown"), 3 * perStep);
}

INSTANTIATE_TEST_SUITE_P(SoundSwitch, CountdownTest,
                         ::testing::Values(CountdownCase{0, 1}, CountdownCase{1, 0}),
                         [](const auto& info) {
                             return std::string(info.param.mute ? "Muted" : "SoundOn");
                         });

} // namespace
