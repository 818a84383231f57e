/*
 * Binds asset paths to the functions that synthesise them. Listing and lookup both walk the same
 * table, so a new row is enough to make a sound appear in both. Nothing is cached: every
 * successful lookup synthesises the sound afresh.
 */
#include "art/sound/sounds.hpp"

#include "art/sound/game_sounds.hpp"
#include "art/sound/menu_sounds.hpp"

namespace platform::art {

namespace {

struct Entry {
    std::string_view path;
    synth::Samples (*make)();
};
constexpr Entry kSounds[] = {
    {"sounds/countdown.wav", sounds::countdownTick},
    {"sounds/card_move.wav", sounds::cardMove},
    {"sounds/shuffle.wav", sounds::riffleShuffle},
    {"sounds/coin.wav", sounds::coinChime},
    {"sounds/click.wav", sounds::buttonClick},
    {"sounds/menu_shuffle.wav", sounds::menuCardsAppear},
    {"sounds/menu_move.wav", sounds::menuCardsFly},
    {"sounds/swipe.wav", sounds::menuSwipe},
};

} // namespace

std::vector<std::string> synthesisedSoundPaths() {
    std::vector<std::string> paths;
    for (const Entry& e : kSounds) {
        paths.emplace_back(e.path);
    }
    return paths;
}

std::optional<synth::Samples> synthesiseSound(std::string_view path) {
    for (const Entry& e : kSounds) {
        // Exact match, so a differing case or folder prefix finds nothing.
        if (e.path == path) {
            return e.make();
        }
    }
    return std::nullopt;
}

} // namespace platform::art
