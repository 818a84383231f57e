#pragma once

#include "audio/synth.hpp"

// Sounds of the main menu's card animation.
namespace assetgen::sounds {

synth::Samples menuCardsAppear();
synth::Samples menuCardsFly();
synth::Samples menuSwipe();

} // namespace assetgen::sounds
