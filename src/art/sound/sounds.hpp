#pragma once

#include "art/sound/synth.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::art {

// The sounds the game synthesises itself instead of loading them, named by their path in the
// asset folder; the generator writes the same sounds there as references.
std::vector<std::string> synthesisedSoundPaths();

// The sound at `path`; nothing for a path that is not synthesised here.
std::optional<synth::Samples> synthesiseSound(std::string_view path);

} // namespace platform::art
