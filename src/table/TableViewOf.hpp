/*
 * Answers the TableView questions for one concrete table type by forwarding them to its referee,
 * centre and rows. The constructor picks these up from the referee once, and the same rows and
 * centre go to the rule checker kept here. No game state is copied, so an answer follows the live
 * table, and the view must not outlive the objects it points to.
 */
#pragma once

// The view of one table's classes; included where the tables are told apart (scenes/).

#include "engine/Scene.hpp"
#include "table/ResultScreen.hpp"
#include "table/TableInvariants.hpp"
#include "table/TableView.hpp"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace zarvo {

// The view of a table of type `Table`, read through its referee. Made once the scene has
// started: the rule check indexes the 52 cards.
template <class Table> class TableViewOf final : public TableView {
public:
    using Referee = typename Table::Referee;
    using Row = typename Table::Row;
    using Stack = typename Table::Stack;
    using Centre = typename Table::Centre;

    // The referee must already have its centre and both rows: the centre is dereferenced here, and
    // the row pointers are copied, so a row assigned later would go unnoticed.
    TableViewOf(platform::Scene& scene, Referee& referee)
        : referee_(referee),
          centre_(*referee.center_Place_Controller), rows_{referee.player, referee.computer},
          rules_(scene, referee, {rows_[0], rows_[1]}, tappableRows(),
                 *referee.center_Place_Controller) {}

    bool running() const override { return referee_.isGameRunning(); }
    bool reshuffling() const override { return centre_.isReshuffling(); }
    const platform::SceneObject* pileTop(Pile pile) const override {
        return pile == Pile::Left ? referee_.getLeftCard() : referee_.getRightCard();
    }
    int sideStackCards(Pile pile) const override {
        // The centre keeps its side stacks as scene objects; the cards are in the Stack component
        // that each must carry.
        platform::SceneObject* side = pile == Pile::Left ? centre_.leftStack : centre_.rightStack;
        return static_cast<int>(side->template getComponent<Stack>()->getCards().size());
    }

    const CardSlots& row(Seat seat) const override { return rowOf(seat).getCards(); }
    const platform::SceneObject& drawStack(Seat seat) const override { return *rowOf(seat).stack; }
    int stackCards(Seat seat) const override {
        return static_cast<int>(rowOf(seat).getStackCards().size());
    }
    int cardsLeft(Seat seat) const override { return rowOf(seat).cardsLeft(); }
    bool takesTaps(Seat seat) const override {
        return seat == Seat::Near || !Table::computerInFarSeat;
    }

    std::optional<Seat> winner() const override {
        const Row* won = referee_.getWinner();
        if (!won) {
            return std::nullopt;
        }
        // Told by identity: a winner that is not the near row counts as the far one.
        return won == rows_[0] ? Seat::Near : Seat::Far;
    }
    const ResultScreen& resultScreen() const override { return *referee_.resultScreen; }

    std::optional<std::string> brokenRule(std::uint64_t frame) const override {
        return rules_.check(frame);
    }
    std::optional<std::string> brokenRuleAfterTweens(std::uint64_t frame) const override {
        return rules_.checkAfterTweens(frame);
    }

private:
    // Relies on Near being 0 and Far 1, the order in which the constructor fills rows_.
    const Row& rowOf(Seat seat) const { return *rows_[static_cast<std::size_t>(indexOf(seat))]; }
    std::vector<Row*> tappableRows() const {
        return Table::computerInFarSeat ? std::vector<Row*>{rows_[0]}
                                        : std::vector<Row*>{rows_[0], rows_[1]};
    }

    const Referee& referee_;
    const Centre& centre_;
    // Must stay declared before rules_: members are initialised in this order, and both the
    // arguments of rules_ and tappableRows() read it.
    std::array<Row*, 2> rows_;
    TableInvariants<Table> rules_;
};

} // namespace zarvo
