/*
 * Drives a single card through a headless game and checks what a player would see of it. The
 * fixture's SetUp loads a scene whose builder creates the card and hands it its front, back and
 * shadow objects, so the card pointer is usable only after that load. Each flip test then starts a
 * turn, lets game time pass with run(), and reads back which side is drawn, the shadow's offset
 * and the turn about the y axis. The last test swaps in a stub place to follow a tap out of the
 * card and its answer back.
 */
#include "cards/Card_Controller.hpp"
#include "cards/Place_Controller_Interface.hpp"
#include "engine/Camera.hpp"
#include "engine/Scene.hpp"
#include "engine/SpriteRenderer.hpp"
#include "headless/HeadlessGame.hpp"

#include <gtest/gtest.h>

namespace {

using platform::Vec3;

// Every renderer keeps the address of this sprite, so it has to outlive the scenes; namespace
// scope ensures that.
const platform::Sprite kPicture{"card", 240, 336};

// One card on an empty table, built like the game's card: controller, then front, back, shadow.
class CardTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.engine().sortingLayers().define({"Background", "Default", "Cards"});
        game.engine().sceneManager().registerScene("Table", [this](platform::Scene& s) {
            auto& cam = s.createObject("Camera");
            s.setMainCamera(&cam.addComponent<platform::Camera>());
            auto& o = s.createObject("Card");
            card = &o.addComponent<zarvo::Card_Controller>();
            card->front = &child(s, o, "front");
            card->back = &child(s, o, "back");
            // With the back hidden the card starts face up, which is the side the first turn in
            // each test starts from.
            card->back->getComponent<platform::SpriteRenderer>()->enabled = false;
            card->shadow = &child(s, o, "shadow");
        });
        game.engine().sceneManager().loadNow("Table");
    }
    static platform::SceneObject& child(platform::Scene& s, platform::SceneObject& parent,
                                        const char* name) {
        auto& o = s.createObject(name, &parent);
        o.addComponent<platform::SpriteRenderer>().sprite = &kPicture;
        return o;
    }
    platform::SpriteRenderer& renderer(platform::SceneObject* o) {
        return *o->getComponent<platform::SpriteRenderer>();
    }
    // Both renderers are checked, so a card showing both sides or neither fails faceShows() and
    // backShows() alike.
    bool faceShows() { return renderer(card->front).enabled && !renderer(card->back).enabled; }
    bool backShows() { return !renderer(card->front).enabled && renderer(card->back).enabled; }
    Vec3 shadow() { return card->shadow->localPosition(); }
    float turn() { return card->object().localEulerAngles().y; }

    platform::headless::HeadlessGame game;
    zarvo::Card_Controller* card = nullptr;
};

TEST_F(CardTest, InstantTurnsSetTheShadowBySideShownBefore) {
    card->turnInstantly(); // face -> back
    EXPECT_TRUE(backShows());
    EXPECT_TRUE(card->showsBack());
    EXPECT_EQ(shadow(), Vec3(0.075f, 0.05f, 0.0f));
    card->turnInstantly(); // back -> face
    EXPECT_TRUE(faceShows());
    EXPECT_EQ(shadow(), Vec3(-0.075f, -0.05f, 0.0f));
    card->showBackInstantly();
    EXPECT_TRUE(backShows());
    // Showing the back directly leaves the shadow at the negative offset, whereas turnInstantly()
    // from the face put it at the positive one.
    EXPECT_EQ(shadow(), Vec3(-0.075f, -0.05f, 0.0f));
    card->showBackInstantly(); // showing the back twice changes nothing
    EXPECT_TRUE(backShows());
}

TEST_F(CardTest, SortingOrderPutsFaceAndBackAboveTheShadow) {
    card->changeSortingOrder(7);
    EXPECT_EQ(renderer(card->shadow).sortingOrder, 7);
    EXPECT_EQ(renderer(card->front).sortingOrder, 8);
    EXPECT_EQ(renderer(card->back).sortingOrder, 8);
}

struct FlipCase {
    bool left;
    // The signed angle about y, in degrees, at which the card comes to rest.
    float halfTurn;
};

class TurnCardTest : public CardTest, public ::testing::WithParamInterface<FlipCase> {};

TEST_P(TurnCardTest, WaitsThenTurnsInTwoHalves) {
    const FlipCase c = GetParam();
    card->turnInstantly(); // dealt face down
    card->turnCard(c.left);
    // Just short of the 0.4 s wait, so nothing may have moved yet.
    game.run(0.38);
    EXPECT_EQ(turn(), 0.0f);
    EXPECT_TRUE(backShows());
    game.run(0.05); // 0.43 s: the first half is under way
    EXPECT_NE(turn(), 0.0f);
    EXPECT_TRUE(backShows());
    // Runs about 0.123 s more, to 0.553 s in all: 0.4 s of waiting, 2/15 s for the first half, and
    // 0.02 s of margin past the swap.
    game.run(0.4 + 2.0 / 15 - 0.43 + 0.02); // the card stood edge-on and swapped sides
    EXPECT_TRUE(faceShows());
    EXPECT_TRUE(renderer(card->front).flipX);
    // The offset is local to the card. After half a turn about y its x axis points the other way,
    // so -0.075 lands on the right while y keeps its sign.
    EXPECT_EQ(shadow(), Vec3(-0.075f, 0.05f, 0.0f));
    game.run(0.2);
    EXPECT_EQ(turn(), c.halfTurn);
}

INSTANTIATE_TEST_SUITE_P(Directions, TurnCardTest,
                         ::testing::Values(FlipCase{true, 180.0f}, FlipCase{false, -180.0f}),
                         [](const auto& info) {
                             return std::string(info.param.left ? "Left" : "Right");
                         });

TEST_F(CardTest, TurnCardToggleWhateverTheSide) {
    card->turnCard(true); // shows its face: the flip shows the back
    game.run(0.7);
    EXPECT_TRUE(backShows());
}

TEST_F(CardTest, TurnCardToBackFlipsAFaceAndLeavesABackAlone) {
    card->turnCardToBack();
    // No 0.4 s wait here, unlike turnCard(): the back must show 2/15 s after the call.
    game.run(2.0 / 15 + 0.02);
    EXPECT_TRUE(backShows());
    EXPECT_TRUE(renderer(card->front).flipX);
    EXPECT_EQ(shadow(), Vec3(0.075f, 0.05f, 0.0f));
    game.run(0.2);
    EXPECT_EQ(turn(), 180.0f);

    card->showBackInstantly();
    // Read after showBackInstantly(), which can itself reset the turn, so that only the second
    // turnCardToBack() is measured.
    const Vec3 angles = card->object().localEulerAngles();
    card->turnCardToBack();
    game.run(0.5);
    EXPECT_TRUE(backShows());
    EXPECT_EQ(card->object().localEulerAngles(), angles);
    EXPECT_EQ(shadow(), Vec3(-0.075f, -0.05f, 0.0f));
}

TEST_F(CardTest, ForcingTheBackKillsEveryFlipUnderWay) {
    card->turnInstantly();
    card->turnCard(true);
    game.run(0.2);
    // At 0.2 s both flips are still waiting; they would start turning at 0.4 s and 0.6 s, so the
    // 1.0 s run below would expose either one if it survived.
    card->turnCard(false); // flips are not guarded against one another
    EXPECT_TRUE(card->isFlipping());
    card->showBackInstantly(); // a reshuffle gathers the card
    EXPECT_FALSE(card->isFlipping());
    game.run(1.0);
    EXPECT_TRUE(backShows());
    EXPECT_EQ(turn(), 0.0f);
    // A flip started afterwards turns it as usual, and is over once the card has turned.
    card->turnCard(true);
    game.run(0.4 + 2.0 / 15 + 0.02);
    EXPECT_TRUE(faceShows());
    EXPECT_FALSE(card->isFlipping());
}

// Stands in for a place: it remembers the last card that reported a tap and returns whatever
// answer the test has set.
class CountingPlace : public zarvo::Place_Controller_Interface {
public:
    void setBackgroundSize(float, float) override {}
    void addCardsToPlace(zarvo::CardList) override {}
    bool cardGotClicked(zarvo::Card_Controller& c) override {
        last = &c;
        return answer;
    }
    zarvo::Card_Controller* last = nullptr;
    bool answer = true;
};

TEST_F(CardTest, ATapAsksThePlaceHoldingTheCard) {
    EXPECT_FALSE(card->onTap()); // no place yet
    CountingPlace place;
    card->setPlace(&place);
    EXPECT_TRUE(card->onTap());
    EXPECT_EQ(place.last, card);
    place.answer = false;
    EXPECT_FALSE(card->onTap());
    // The place is a local that dies before the fixture's card, so the card must let go of its
    // pointer first.
    card->setPlace(nullptr);
}

} // namespace
