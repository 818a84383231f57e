#pragma once

// The relay's witness: the game's own headless replay of the online table.
#include "relay/MatchLog.hpp"

#include <filesystem>

namespace zarvo::relay {

// `assetDir` holds the game's assets, which the table loads as on a device.
Witness gameWitness(std::filesystem::path assetDir);

} // namespace zarvo::relay
