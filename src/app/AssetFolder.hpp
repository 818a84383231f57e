#pragma once

#include <optional>
#include <string>

namespace zarvo::app {

// Where the game's assets are: the --asset-dir folder when given; else the installed folder
// next to the executable (ZARVO_INSTALLED_ASSETS, relative to it), so an installed game uses
// its own files under any prefix; else the source tree's assets (a desktop build run from its
// build folder). On Android they are inside the package, which SDL reads with relative paths: "".
struct AssetFolder {
    std::optional<std::string> path;
    std::string looked; // where it looked, for the message when it found nothing
};

AssetFolder findAssetFolder(const std::string& requested);

} // namespace zarvo::app
