// The view of either table answers alike, seat by seat, and as the table itself would.
#include "engine/BoxCollider2D.hpp"
#include "scenes/LoadedTable.hpp"
#include "single_player/Center_Place_Controller.hpp"
#include "single_player/Game_Controller.hpp"
#include "single_player/Player_Place_Controller.hpp"
#include "single_player/Stack_Controller.hpp"
#include "table/ResultScreen.hpp"
#include "table/TableFixture.hpp"
#include "two_player/MultiPlayerCenterPlaceController.hpp"
#include "two_player/MultiPlayerGameController.hpp"
#include "two_player/MultiPlayerPlayerPlaceController.hpp"
#include "two_player/MultiPlayerStackController.hpp"

#include <memory>

namespace {

using zarvo::Pile;
using zarvo::Seat;

template <class Table> const char* sceneOf();
template <> const char* sceneOf<zarvo::SinglePlayerTable>() {
    return zarvo::kSinglePlayer;
}
template <> const char* sceneOf<zarvo::TwoPlayerTable>() {
    return zarvo::kMultiPlayer;
}

template <class Table> class TableViewTest : public TableFixture<Table> {
protected:
    TableViewTest() : TableFixture<Table>(tableOptions(), sceneOf<Table>()) {
        this->start();
        view = zarvo::viewTable(this->scene());
    }

    typename Table::Row& rowOf(Seat seat) {
        return seat == Seat::Near ? *this->referee().player : *this->referee().computer;
    }
    // What the table itself says about a reshuffle under way: the single-player referee holds
    // its lock, the two-player one has no top cards.
    bool refereeSeesAReshuffle() {
        if constexpr (Table::reshuffleLocksMoves) {
            return !this->referee().getCardCanMove();
        } else {
            return !this->referee().getLeftCard();
        }
    }

    std::unique_ptr<zarvo::TableView> view;
};

using Tables = ::testing::Types<zarvo::SinglePlayerTable, zarvo::TwoPlayerTable>;
TYPED_TEST_SUITE(TableViewTest, Tables);

TYPED_TEST(TableViewTest, SeesTheDealtTableFromBothSeats) {
    ASSERT_NE(this->view, nullptr);
    this->skipCountdown();
    const zarvo::TableView& view = *this->view;
    EXPECT_TRUE(view.running());
    EXPECT_FALSE(view.reshuffling());
    EXPECT_EQ(view.pileTop(Pile::Left), this->referee().getLeftCard());
    EXPECT_EQ(view.pileTop(Pile::Right), this->referee().getRightCard());
    EXPECT_EQ(view.sideStackCards(Pile::Left), 5);
    EXPECT_EQ(view.sideStackCards(Pile::Right), 5);
    for (const Seat seat : zarvo::kSeats) {
        SCOPED_TRACE(zarvo::indexOf(seat));
        EXPECT_EQ(view.row(seat), this->rowOf(seat).getCards());
        EXPECT_EQ(&view.drawStack(seat), this->rowOf(seat).stack);
        EXPECT_EQ(view.stackCards(seat), 15);
        EXPECT_EQ(view.cardsLeft(seat), 20);
        // A seat people play has a stack that takes taps; the computer's has none.
        EXPECT_EQ(view.takesTaps(seat),
                  view.drawStack(seat).template getComponent<platform::BoxCollider2D>() != nullptr);
    }
    EXPECT_TRUE(view.takesTaps(Seat::Near));
    EXPECT_FALSE(view.winner());
    EXPECT_FALSE(view.resultScreen().isShown());
    EXPECT_EQ(view.brokenRule(this->game.engine().frameCount()), std::nullopt);
}

// Frame by frame through a reshuffle, the view says what the table says, on both tables.
TYPED_TEST(TableViewTest, SeesAReshuffleFromTheGatherUntilTheNewTopsCount) {
    this->skipCountdown();
    while (!this->stack(zarvo::objects::kLeftStack).getCards().empty()) {
        ASSERT_FALSE(this->referee().turnCenterCards());
        this->game.run(0.8);
    }
    ASSERT_TRUE(this->referee().turnCenterCards());
    EXPECT_TRUE(this->view->reshuffling());
    int framesReshuffling = 0;
    for (int frame = 0; frame < 5 * 60; ++frame) {
        ASSERT_EQ(this->view->reshuffling(), this->refereeSeesAReshuffle()) << "frame " << frame;
        framesReshuffling += this->view->reshuffling() ? 1 : 0;
        this->game.step();
    }
    EXPECT_FALSE(this->view->reshuffling());
    EXPECT_GT(framesReshuffling, 60);
}

TYPED_TEST(TableViewTest, TheWinnerIsTheSeatOfTheRowThatWon) {
    this->skipCountdown();
    this->referee().rowWon(*this->referee().computer);
    EXPECT_FALSE(this->view->running());
    EXPECT_EQ(this->view->winner(), Seat::Far);
}

// The loaded table's view is made once per scene load: the same view until the next load, none
// on the menu.
TEST(LoadedTableTest, MakesOneViewPerSceneLoad) {
    platform::headless::HeadlessGame game(tableOptions());
    zarvo::registerScenes(game.engine());
    zarvo::LoadedTable table(game.engine());
    EXPECT_EQ(table.view(), nullptr);
    game.engine().sceneManager().loadNow(zarvo::kSinglePlayer);
    const zarvo::TableView* first = table.view();
    ASSERT_NE(first, nullptr);
    game.run(1.0);
    EXPECT_EQ(table.view(), first);
    game.engine().sceneManager().loadNow(zarvo::kMainMenu);
    EXPECT_EQ(table.view(), nullptr);
    game.engine().sceneManager().loadNow(zarvo::kMultiPlayer);
    ASSERT_NE(table.view(), nullptr);
    EXPECT_EQ(table.view()->cardsLeft(Seat::Far), 20);
}

} // namespace
