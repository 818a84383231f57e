#pragma once

#include "cards/CardTypes.hpp"
#include "engine/Random.hpp"

#include <utility>

namespace zarvo {

// Forward Fisher-Yates: every order is equally likely, and one seed gives one order.
inline void shuffleCards(CardList& cards, platform::Random& random) {
    const int n = static_cast<int>(cards.size());
    for (int i = 0; i < n; ++i) {
        const int j = random.range(i, n);
        std::swap(cards[static_cast<std::size_t>(i)], cards[static_cast<std::size_t>(j)]);
    }
}

} // namespace zarvo
