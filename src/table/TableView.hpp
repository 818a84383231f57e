#pragma once

#include "cards/CardTypes.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace platform {
class SceneObject;
} // namespace platform

namespace zarvo {

class ResultScreen;

// The two seats of either table: the near row at the bottom (the person's, player one's) and
// the far row at the top (the computer's, player two's).
enum class Seat { Near = 0, Far = 1 };
inline constexpr Seat kSeats[] = {Seat::Near, Seat::Far};
constexpr int indexOf(Seat seat) {
    return static_cast<int>(seat);
}

// The centre's two face-up piles, each fed by its side stack.
enum class Pile { Left = 0, Right = 1 };

// A loaded table as everything that watches it sees it, whichever table it is: the simulator
// and its bots, the rule watch, the replay's state hash, the status hook and the tests. Asks
// only, apart from the rule check: watching changes nothing.
class TableView {
public:
    virtual ~TableView() = default;

    // Until the match is over.
    virtual bool running() const = 0;
    // From the reshuffle's first step until its new top cards count: the centre is a heap.
    virtual bool reshuffling() const = 0;
    // The referee's top card of a pile; null while the centre is gathered and dealt again.
    virtual const platform::SceneObject* pileTop(Pile pile) const = 0;
    // The cards on a pile's side stack.
    virtual int sideStackCards(Pile pile) const = 0;

    // A seat's five slots.
    virtual const CardSlots& row(Seat seat) const = 0;
    // The object of a seat's draw stack: where to tap it, and its tap area.
    virtual const platform::SceneObject& drawStack(Seat seat) const = 0;
    // The cards on a seat's draw stack.
    virtual int stackCards(Seat seat) const = 0;
    // The cards a seat still has to play, in its row and on its stack.
    virtual int cardsLeft(Seat seat) const = 0;
    // Whether people tap the seat's cards and stack (not the computer's).
    virtual bool takesTaps(Seat seat) const = 0;

    // The seat that won, once the match is over; none while it runs.
    virtual std::optional<Seat> winner() const = 0;
    virtual const ResultScreen& resultScreen() const = 0;

    // The first of the table's rules that does not hold after frame `frame`, naming the rule and
    // the card; nothing while all is well.
    virtual std::optional<std::string> brokenRule(std::uint64_t frame) const = 0;
    // The same after a frame that did nothing but carry running tweens on
    // (platform::Engine::lastFrameActed): only what such a frame can have changed is looked at.
    virtual std::optional<std::string> brokenRuleAfterTweens(std::uint64_t frame) const = 0;

protected:
    TableView() = default;
    TableView(const TableView&) = default;
    TableView& operator=(const TableView&) = default;
};

} // namespace zarvo
