// What the table shows besides the cards at a table for two: the captions while the game acts on
// its own, which never take a tap, the seats' counts, and what is turned to the far seat.
#include "TwoPlayerFixture.hpp"
#include "engine/Canvas.hpp"
#include "engine/SpriteRenderer.hpp"
#include "scenes/TableFurniture.hpp"
#include "two_player/TwoPlayerTable.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::SceneObject;
using Furniture = zarvo::TableFurniture<zarvo::TwoPlayerTable>;

class TwoPlayerFurnitureTest : public TwoPlayerTest {
protected:
    const Furniture& furniture() { return find<Furniture>(zarvo::objects::kFurniture); }
    // The caption's words as each seat reads them, near seat first; empty while hidden.
    std::vector<std::string> captions() {
        std::vector<std::string> shown;
        for (const platform::Text* t : furniture().caption().lines()) {
            shown.push_back(t->color.a > 0.5f ? t->text : "");
        }
        return shown;
    }
    static bool turned(const SceneObject& o) {
        return std::abs(platform::eulerFromQuat(o.rotation()).z) > 90.0f;
    }
    // The far row's slot 2 card plays on the left pile of ten.
    SceneObject* fitting() {
        SceneObject* c = two().getCards()[2];
        card(c).setValue(9);
        return c;
    }
};

TEST_F(TwoPlayerFurnitureTest, ARenewalIsCaptionedToBothSeatsAndTheCaptionTakesNoTap) {
    block();
    game.run(3.0 + 2.1); // the renewal at 5.0 s
    const std::vector<std::string> renewal(2, Furniture::kRenewal);
    EXPECT_EQ(captions(), renewal);
    const auto& lines = furniture().caption().lines();
    EXPECT_FALSE(turned(lines[0]->object()));
    EXPECT_TRUE(turned(lines[1]->object()));
    for (const platform::Text* t : lines) {
        EXPECT_EQ(t->object().getComponent<platform::Button>(), nullptr);
    }
    // A tap while the words show plays the card under the finger.
    setPiles(10, 10);
    SceneObject* c = fitting();
    tap(c);
    EXPECT_EQ(referee().getLeftCard(), c);
    game.run(1.8);
    EXPECT_EQ(captions(), std::vector<std::string>(2, ""));
}

TEST_F(TwoPlayerFurnitureTest, AReshuffleIsCaptionedWhileItRuns) {
    skipCountdown();
    takeOffTable(stack("LeftStack").getCards()); // as if it had run out
    ASSERT_TRUE(referee().turnCenterCards());
    game.run(0.3); // faded in
    const std::vector<std::string> shuffling(2, Furniture::kReshuffle);
    EXPECT_EQ(captions(), shuffling);
    game.run(1.2); // still gathered
    EXPECT_EQ(captions(), shuffling);
    game.run(0.9); // the new tops were set at 1.6 s; the words linger 0.3 s, then fade
    EXPECT_EQ(captions(), std::vector<std::string>(2, ""));
}

TEST_F(TwoPlayerFurnitureTest, EachSeatCountsItsCardsAndTheFarOnesFaceTheFarSeat) {
    std::vector<const platform::Text*> plates;
    for (SceneObject* o : game.scene().find(zarvo::objects::kTableCanvas)->children()) {
        if (o->name() == zarvo::objects::kSeatPlate) {
            plates.push_back(o->child(1)->getComponent<platform::Text>());
            EXPECT_EQ(turned(*o), plates.size() == 2) << "only the far seat's plate is turned";
        }
    }
    ASSERT_EQ(plates.size(), 2u);
    auto& farCountdown =
        platform::rendererOf(*game.scene().find(zarvo::objects::kFarCountdownIcon));
    game.step();
    EXPECT_TRUE(farCountdown.enabled);
    EXPECT_TRUE(turned(farCountdown.object()));
    skipCountdown();
    setPiles(10, 10);
    tap(fitting());
    game.step();
    EXPECT_EQ(plates[0]->text, "20 cards");
    EXPECT_EQ(plates[1]->text, "19 cards");
    // The countdown's far copy went with the countdown.
    EXPECT_FALSE(farCountdown.enabled);
}

} // namespace
