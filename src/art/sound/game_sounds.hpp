#pragma once

#include "art/sound/synth.hpp"

// Sounds heard while playing a round.
namespace platform::art::sounds {

synth::Samples countdownTick();
synth::Samples cardMove();
synth::Samples riffleShuffle();
synth::Samples coinChime();
synth::Samples buttonClick();

} // namespace platform::art::sounds
