#include "cards/Card_Controller.hpp"
#include "cards/GameNames.hpp"
#include "engine/BoxCollider2D.hpp"
#include "headless/HeadlessGame.hpp"
#include "scenes/Scenes.hpp"
#include "single_player/Center_Place_Controller.hpp"
#include "single_player/Game_Controller.hpp"
#include "single_player/Player_Place_Controller.hpp"
#include "single_player/Stack_Controller.hpp"
#include "table/TableInvariants.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using zarvo::cardOf;

// The real single-player table after the countdown, and the rules it must keep.
struct Table {
    Table() : game(options()) {
        zarvo::registerScenes(game.engine());
        game.engine().settings().setInt(zarvo::keys::kNextAd, 5);
        game.engine().sceneManager().loadNow(zarvo::kSinglePlayer);
        game.run(3.5);
    }
    static platform::headless::HeadlessOptions options() {
        platform::headless::HeadlessOptions o;
        o.assetDir = ZARVO_ASSET_DIR;
        return o;
    }
    template <class T> T& find(const char* name) {
        return *game.scene().find(name)->getComponent<T>();
    }
    zarvo::Game_Controller& referee() {
        return find<zarvo::Game_Controller>(zarvo::objects::kReferee);
    }
    zarvo::Player_Place_Controller& player() {
        return find<zarvo::Player_Place_Controller>(zarvo::objects::kSinglePlayerSeats[0].row);
    }
    zarvo::Player_Place_Controller& computer() {
        return find<zarvo::Player_Place_Controller>(zarvo::objects::kSinglePlayerSeats[1].row);
    }
    zarvo::Stack_Controller& stack(const char* name) { return find<zarvo::Stack_Controller>(name); }
    // A card in the computer's row: it may have played some by now.
    platform::SceneObject* computerCard() {
        for (platform::SceneObject* c : computer().getCards()) {
            if (c) {
                return c;
            }
        }
        return nullptr;
    }
    zarvo::Center_Place_Controller& centre() {
        return find<zarvo::Center_Place_Controller>(zarvo::objects::kCentre);
    }
    zarvo::TableInvariants<zarvo::SinglePlayerTable> rules() {
        return {game.scene(), referee(), {&player(), &computer()}, {&player()}, centre()};
    }
    std::optional<std::string> check() { return rules().check(game.engine().frameCount()); }
    // The light check after a frame that only tweened, with no whole check before it.
    std::optional<std::string> checkAfterTweens() {
        return rules().checkAfterTweens(game.engine().frameCount());
    }
    platform::headless::HeadlessGame game;
};

TEST(TableInvariants, AFreshTableKeepsEveryRule) {
    Table t;
    EXPECT_EQ(t.check(), std::nullopt);
}

// After a frame that only carried tweens on, the light check looks only at where the cards that
// stand still above a pile's top lie: one carried onto the pile (as a tween of what it lies on
// would carry it) hides the top.
TEST(TableInvariants, TheCheckAfterTweensSeesAStillCardCarriedOverAPileTop) {
    Table t;
    const auto rules = t.rules();
    const std::uint64_t frame = t.game.engine().frameCount();
    platform::SceneObject* right = t.referee().getRightCard();
    cardOf(*right).changeSortingOrder(9999); // above the left top too, but beside it
    ASSERT_EQ(rules.check(frame), std::nullopt);
    EXPECT_EQ(rules.checkAfterTweens(frame), std::nullopt);
    right->setPosition(t.centre().position(1));
    const auto broken = rules.checkAfterTweens(frame);
    ASSERT_TRUE(broken.has_value());
    EXPECT_NE(broken->find("is drawn above the referee's top"), std::string::npos) << *broken;
}

struct BrokenCase {
    const char* name;
    std::function<void(Table&)> breakIt;
    // A piece of the expected message. It has to be specific enough that a different rule, broken
    // by the same damage, does not satisfy the test.
    const char* rule;
};

class BrokenTableTest : public ::testing::TestWithParam<BrokenCase> {};

// Each rule catches the state that breaks it, and names itself, a card and the frame.
TEST_P(BrokenTableTest, NamesTheBrokenRule) {
    Table t;
    GetParam().breakIt(t);
    for (const auto& broken : {t.check(), t.checkAfterTweens()}) {
        ASSERT_TRUE(broken.has_value());
        EXPECT_NE(broken->find(GetParam().rule), std::string::npos) << *broken;
        EXPECT_NE(broken->find("frame "), std::string::npos) << *broken;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rules, BrokenTableTest,
    ::testing::Values(
        BrokenCase{
            "CardInTwoPlaces",
            [](Table& t) {
                // The card stays in the human's row as well, so it now lies in two places. The
                // human has not played, so slot 0 is sure to hold a card.
                t.stack(zarvo::objects::kLeftStack).getCards().push_back(t.player().getCards()[0]);
            },
            "one place per card: card"},
        BrokenCase{"CardLost",
                   [](Table& t) { t.stack(zarvo::objects::kRightStack).getCards().pop_back(); },
                   "lies in 0 places"},
        BrokenCase{"StrangerInAStack",
                   [](Table& t) {
                       // The object is no card at all, which the rules must report without
                       // treating it as one.
                       t.stack("LeftStack")
                           .getCards()
                           .push_back(&t.game.scene().createObject("not a card"));
                   },
                   "1 objects that are not the table's 52 cards"},
        BrokenCase{
            "FaceUpInAStack",
            [](Table& t) {
                // Cards in the side stacks lie face down, so one turn shows the face where a back
                // belongs.
                cardOf(*t.stack(zarvo::objects::kLeftStack).getCards().front()).turnInstantly();
            },
            "sides: card"},
        BrokenCase{"FaceDownInARow", [](Table& t) { cardOf(*t.computerCard()).turnInstantly(); },
                   "shows its back"},
        BrokenCase{"TopNotOnThePile",
                   [](Table& t) {
                       // The card is named as the left top while it still lies in the human's row;
                       // the right top is passed back unchanged.
                       t.referee().setLeftAndRightCard(t.player().getCards()[1],
                                                       t.referee().getRightCard());
                   },
                   "pile tops"},
        BrokenCase{
            "TopDrawnBelowAnother",
            [](Table& t) {
                // The right pile's top, laid on the left pile above its top.
                platform::SceneObject* other = t.referee().getRightCard();
                // Both steps are needed: the position puts the card on the left pile, and the high
                // sorting order draws it over the top the referee knows.
                other->setPosition(
                    t.find<zarvo::Center_Place_Controller>(zarvo::objects::kCentre).position(1));
                cardOf(*other).changeSortingOrder(9999);
            },
            "is drawn above the referee's top"},
        BrokenCase{"IndexOffItsSlot",
                   [](Table& t) { cardOf(*t.player().getCards()[0]).setIndex(3); }, "slots: card"},
        BrokenCase{"ComputersCardTappable",
                   [](Table& t) {
                       // The computer's cards never take taps, so switching on one tap area is
                       // enough to break the rule.
                       t.computerCard()->getComponent<platform::BoxCollider2D>()->enabled = true;
                   },
                   "tap areas: card"},
        BrokenCase{"StackLiveAfterTheEnd",
                   [](Table& t) {
                       // The order matters: ending the match switches the tap areas off, and the
                       // next line switches the human's stack on again. The other way round, the
                       // end would undo the damage.
                       t.referee().finishedGame(false);
                       t.player().stack->getComponent<platform::BoxCollider2D>()->enabled = true;
                   },
                   "takes taps after the end"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
