#pragma once

#include "audio/synth.hpp"

// Sounds heard while playing a round.
namespace assetgen::sounds {

synth::Samples countdownTick();
synth::Samples cardMove();
synth::Samples riffleShuffle();
synth::Samples coinChime();
synth::Samples buttonClick();

} // namespace assetgen::sounds
