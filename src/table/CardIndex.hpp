#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {
class SceneObject;
}

namespace zarvo {

// The table's cards by their object, each found in a probe or two: the rule checks look up
// nearly every card of every place after every frame.
class CardIndex {
public:
    explicit CardIndex(const std::vector<platform::SceneObject*>& cards) {
        std::size_t slots = 16;
        while (slots < 2 * cards.size()) {
            slots *= 2;
        }
        mask_ = slots - 1;
        keys_.assign(slots, nullptr);
        values_.assign(slots, -1);
        for (std::size_t i = 0; i < cards.size(); ++i) {
            std::size_t at = slotOf(cards[i]);
            while (keys_[at] && keys_[at] != cards[i]) {
                at = (at + 1) & mask_;
            }
            if (!keys_[at]) { // a card listed twice keeps its first place
                keys_[at] = cards[i];
                values_[at] = static_cast<int>(i);
            }
        }
    }

    // The card's place in the list it was made from; -1 for any other object.
    int find(const platform::SceneObject* card) const {
        for (std::size_t at = slotOf(card);; at = (at + 1) & mask_) {
            if (keys_[at] == card) {
                return values_[at];
            }
            if (!keys_[at]) {
                return -1;
            }
        }
    }

private:
    std::size_t slotOf(const platform::SceneObject* card) const {
        // Objects are at least 16-byte aligned: the low bits say nothing.
        const auto bits = reinterpret_cast<std::uintptr_t>(card) >> 4;
        return static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ull) >> 32) & mask_;
    }

    std::size_t mask_ = 0;
    std::vector<const platform::SceneObject*> keys_;
    std::vector<int> values_;
};

} // namespace zarvo
