#pragma once

#include <array>
#include <vector>

namespace platform {
class SceneObject;
}

namespace zarvo {

// The currency between places: card objects, top card last. Plain references; the scene owns
// the cards.
using CardList = std::vector<platform::SceneObject*>;
// A row's five slots; an empty slot is null.
using CardSlots = std::array<platform::SceneObject*, 5>;

// Shared by both tables: the base duration of every card animation, in seconds.
struct CardTiming {
    static constexpr float AnimationSpeed = 0.2f;
};

// Values run 2..14 (the ace is 14) and wrap: 14 and 2 are neighbours too.
constexpr bool areNeighbours(int value, int top) {
    return value == top + 1 || value == top - 1 || (top == 14 && value == 2) ||
           (top == 2 && value == 14);
}

} // namespace zarvo
