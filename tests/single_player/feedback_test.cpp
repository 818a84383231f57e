// What the table shows of a play beside the card itself: a gold glow round a card the computer
// just played (never round the person's own), and a ring from the pile as any played card lands.
#include "SinglePlayerFixture.hpp"
#include "cards/GameNames.hpp"
#include "engine/SpriteRenderer.hpp"

namespace {

using platform::SceneObject;

class PlayFeedback : public TableTest {
protected:
    void SetUp() override {
        start();
        computer().animSpeed = 1.0f;
        skipCountdown();
        setPiles(5, 9);
        setRow(player(), {12, 6, 12, 12, 12});
        setRow(computer(), {12, 12, 12, 12, 12});
    }
    float alpha(const char* name) {
        const SceneObject* o = scene().find(name);
        return o ? platform::rendererOf(*o).color.a : 0.0f;
    }
    platform::Vec3 at(const char* name) { return scene().find(name)->position(); }
};

TEST_F(PlayFeedback, TheComputersPlayGlowsAndEveryLandingRings) {
    // The person's own play: a ring as it lands, no glow.
    tap(player().getCards()[1]);
    game.step(2);
    EXPECT_EQ(alpha(zarvo::objects::kPlayGlow), 0.0f);
    game.run(0.22);
    EXPECT_GT(alpha(zarvo::objects::kLandingRing), 0.2f);
    EXPECT_EQ(at(zarvo::objects::kLandingRing), centre().position(1));
    game.run(0.5);
    EXPECT_EQ(alpha(zarvo::objects::kLandingRing), 0.0f);

    // The computer's play on the right pile (9) glows there, then fades.
    card(computer().getCards()[2]).setValue(10);
    SceneObject* played = computer().getCards()[2];
    game.run(1.0);
    ASSERT_EQ(referee().getRightCard(), played);
    EXPECT_EQ(at(zarvo::objects::kPlayGlow), centre().position(2));
    game.run(1.0);
    EXPECT_EQ(alpha(zarvo::objects::kPlayGlow), 0.0f);
}

} // namespace
