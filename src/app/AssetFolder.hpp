#pragma once

#include <optional>
#include <string>

namespace zarvo::app {

// Where the game's assets are: the --asset-dir folder when given, else the source tree's
// assets (desktop builds), else ../share/zarvo/assets beside the executable (an installed
// game). On Android they are inside the package, which SDL reads with relative paths: "".
struct AssetFolder {
    std::optional<std::string> path;
    std::string looked; // where it looked, for the message when it found nothing
};

AssetFolder findAssetFolder(const std::string& requested);

} // namespace zarvo::app
