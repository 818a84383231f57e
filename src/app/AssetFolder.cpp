/*
 * Tries the candidate folders in order and returns the first that is a directory; when none is,
 * path stays unset and looked lists the ones tried.
 */
#include "app/AssetFolder.hpp"

#include "sdl/Paths.hpp"

#include <filesystem>
#include <vector>

namespace zarvo::app {

AssetFolder findAssetFolder(const std::string& requested) {
#ifdef __ANDROID__
    (void)requested;
    return {std::string(), {}};
#else
    namespace fs = std::filesystem;
    std::vector<fs::path> candidates;
    if (!requested.empty()) {
        candidates.emplace_back(requested);
    } else {
        if (const fs::path exe = platform::sdl::executableFolder(); !exe.empty()) {
            candidates.push_back(exe / ZARVO_INSTALLED_ASSETS);
        }
        candidates.emplace_back(ZARVO_ASSET_DIR);
    }
    AssetFolder found;
    for (const fs::path& c : candidates) {
        // With an error_code a missing or unreadable candidate counts as no directory instead of
        // throwing, so the next one still gets its turn.
        std::error_code ec;
        if (fs::is_directory(c, ec)) {
            found.path = c.lexically_normal().string();
            return found;
        }
        found.looked += (found.looked.empty() ? "" : ", ") + c.string();
    }
    return found;
#endif
}

} // namespace zarvo::app
