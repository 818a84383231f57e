#pragma once

#include "cards/CardTypes.hpp"
#include "cards/Place_Controller_Interface.hpp"
#include "engine/Audio.hpp"
#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Sequence.hpp"

#include <array>

namespace zarvo {

// The middle of a table: two face-up piles, each fed by a face-down side stack. Renews the
// piles when nobody can move and reshuffles when a side stack has run out. Both tables use it;
// `Table::reshuffleLocksMoves` says whether the referee refuses cards while it reshuffles.
template <class Table>
class CentrePiles : public platform::Behaviour, public Place_Controller_Interface {
public:
    using Referee = typename Table::Referee;
    using Stack = typename Table::Stack;

    // The centre line's height as a fraction of the table height.
    float y = 0.0f;
    platform::SceneObject* leftStack = nullptr;
    platform::SceneObject* rightStack = nullptr;
    // The reshuffle gathers the cards at its position, the middle of the table.
    platform::SceneObject* background = nullptr;
    Referee* game_Controller = nullptr;
    platform::AudioSource* audio = nullptr;
    const platform::AudioClip* moveCardAudio = nullptr;
    const platform::AudioClip* shuffleAudio = nullptr;

    void setBackgroundSize(float totalWidth, float totalHeight) override;
    // A wide table's centre: the four places' x and their line (the side stacks move there at
    // once). setBackgroundSize lays the portrait centre out again.
    void layOut(const std::array<float, 4>& xs, float line);
    void addCardsToPlace(CardList newCards) override;
    // Centre cards are never played.
    bool cardGotClicked(Card_Controller&) override { return false; }
    void moveCardToLeft(platform::SceneObject* newCard);
    void moveCardToRight(platform::SceneObject* newCard);
    // Renews both piles, or starts the reshuffle; true only when the reshuffle was started.
    bool turnCenterCards();

    const CardList& getCards() const { return cards; }
    // Whether any card the centre holds, on its piles or in its side stacks, is a neighbour of
    // the value: only such a card can ever come up on a pile for it.
    bool holdsNeighbourOf(int value) const;
    // Centre position i: 0 left side stack, 1 left pile, 2 right pile, 3 right side stack.
    platform::Vec3 position(int i) const;
    // From the reshuffle's first step until its new top cards count (with the move lock, until
    // the lock is lifted): the centre is a heap, not two piles.
    bool isReshuffling() const { return reshuffling; }

private:
    // The centre's one deal, at set-up and after a reshuffle: the first half of the cards but
    // two go to the left side stack, the next two become the piles, the rest the right side
    // stack. A reshuffle's cards slide into place, face down; the set-up's are laid at once.
    enum class Dealing { AtSetUp, AfterReshuffle };
    void deal(Dealing dealing);
    platform::Sequence shuffleCenterCards();
    void shuffleCardsArray();
    // From the reshuffle's first step until its new top cards count, no card may be played.
    void holdMoves(bool hold);
    Stack& stackOf(platform::SceneObject* o) const;

    float totalWidth = 0.0f;
    float totalHeight = 0.0f;
    CardList cards;
    std::array<float, 4> slots{};
    float lineY = 0.0f;
    bool reshuffling = false;
};

} // namespace zarvo
