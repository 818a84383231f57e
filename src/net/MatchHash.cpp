/*
 * Boils a table and a frame number down to one 64-bit number, so that two tables can be compared
 * without sending their contents. matchHash feeds a running Digest in a fixed order, and that
 * order is part of the result: adding, dropping or moving a value changes the hash, so both sides
 * of a comparison must be built alike.
 */
#include "net/MatchHash.hpp"

#include "cards/Card_Controller.hpp"
#include "engine/SceneObject.hpp"
#include "table/TableView.hpp"

namespace zarvo::net {

namespace {

// FNV-1a, one 64-bit word at a time.
class Digest {
public:
    void add(std::int64_t value) {
        for (int i = 0; i < 8; ++i) {
            // The bytes are taken by shifting, lowest first, so the machine's own byte order has
            // no effect on the hash.
            hash_ ^= static_cast<unsigned char>(static_cast<std::uint64_t>(value) >> (8 * i));
            hash_ *= 0x100000001b3ull;
        }
    }
    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

void addCard(Digest& d, const platform::SceneObject* card) {
    if (!card) {
        // An empty place still adds a word, so a card that moves from one slot to another changes
        // the hash.
        d.add(-1);
        return;
    }
    const Card_Controller& c = cardOf(*card);
    d.add(c.getValue());
    d.add(c.showsBack() ? 1 : 0);
}

} // namespace

std::uint64_t matchHash(const TableView& table, std::int64_t frame) {
    Digest d;
    d.add(frame);
    for (const Seat seat : kSeats) {
        for (const platform::SceneObject* card : table.row(seat)) {
            addCard(d, card);
        }
        d.add(table.stackCards(seat));
        d.add(table.cardsLeft(seat));
    }
    for (const Pile pile : {Pile::Left, Pile::Right}) {
        addCard(d, table.pileTop(pile));
        d.add(table.sideStackCards(pile));
    }
    d.add(table.running() ? 1 : 0);
    d.add(table.reshuffling() ? 1 : 0);
    const auto winner = table.winner();
    d.add(winner ? indexOf(*winner) : -1);
    return d.value();
}

} // namespace zarvo::net
