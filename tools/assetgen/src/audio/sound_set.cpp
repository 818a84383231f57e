/*
 * Fills the asset folder with WAV files made by the shared synthesiser, which supplies the list of
 * paths, the samples and the encoding. The first file that cannot be written ends the run.
 */
#include "audio/sounds.hpp"

#include "art/sound/sounds.hpp"
#include "art/sound/wav_file.hpp"

#include <cstdio>
#include <fstream>

namespace assetgen {

bool makeSounds(const std::filesystem::path& assetsDir) {
    std::error_code error;
    // The error is not examined here: without the folder, opening the file below fails and is
    // reported there.
    std::filesystem::create_directories(assetsDir / "sounds", error);
    for (const std::string& path : platform::art::synthesisedSoundPaths()) {
        const std::string bytes = platform::art::wavBytes(*platform::art::synthesiseSound(path));
        const std::filesystem::path file = assetsDir / path;
        std::ofstream stream(file, std::ios::binary);
        stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!stream) {
            std::fprintf(stderr, "assetgen: cannot write %s\n", file.string().c_str());
            return false;
        }
        std::printf("  %s\n", path.c_str());
    }
    return true;
}

} // namespace assetgen
