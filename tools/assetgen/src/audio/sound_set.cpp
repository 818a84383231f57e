/*
 * Writes the sound effects as WAV files by walking a table that pairs each file name with the
 * function making its samples. A new sound needs only a new row.
 */
#include "audio/game_sounds.hpp"
#include "audio/menu_sounds.hpp"
#include "audio/sounds.hpp"
#include "audio/wav_file.hpp"

#include <cstdio>

namespace assetgen {

bool makeSounds(const std::filesystem::path& soundsDir) {
    struct Entry {
        const char* name;
        synth::Samples (*make)();
    };
    constexpr Entry kSounds[] = {
        {"countdown.wav", sounds::countdownTick}, {"card_move.wav", sounds::cardMove},
        {"shuffle.wav", sounds::riffleShuffle},   {"coin.wav", sounds::coinChime},
        {"click.wav", sounds::buttonClick},       {"menu_shuffle.wav", sounds::menuCardsAppear},
        {"menu_move.wav", sounds::menuCardsFly},  {"swipe.wav", sounds::menuSwipe},
    };
    // This overload reports failure through `error` instead of throwing; an existing folder is not
    // a failure.
    std::error_code error;
    std::filesystem::create_directories(soundsDir, error);
    for (const Entry& entry : kSounds) {
        // Stops at the first failed save; files already written stay.
        if (!saveWav(entry.make(), soundsDir / entry.name)) {
            return false;
        }
        std::printf("  sounds/%s\n", entry.name);
    }
    return true;
}

} // namespace assetgen
