#pragma once

#include "art/sound/synth.hpp"

// Sounds of the main menu's card animation.
namespace platform::art::sounds {

synth::Samples menuCardsAppear();
synth::Samples menuCardsFly();
synth::Samples menuSwipe();

} // namespace platform::art::sounds
