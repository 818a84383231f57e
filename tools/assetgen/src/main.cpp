// zarvo_assetgen <assets-dir> [<icon-dir>]: draws every picture and synthesises every sound Zarvo
// loads, and the desktop icon when an icon folder is given.
// Everything is computed from fixed seeds, so running it again gives byte-identical files.
#include "art/art.hpp"
#include "audio/sounds.hpp"
#include "sdl/FontGlyphs.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

using namespace assetgen;

// Runs the makers in table order and stops at the first that reports failure, so later pictures
// are not attempted.
bool makeImages(const ArtOutput& out) {
    using Maker = bool (*)(const ArtOutput&);
    constexpr Maker makers[] = {makeDrawnPictures, makeCardBack,   makeCardShadow,    makeVeil,
                                makeResultIcons,   makeSoundIcons, makeCornerButtons, makeButton,
                                makeMenuStacks,    makePanel,      makePlaceOutline};
    for (Maker make : makers) {
        if (!make(out)) {
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    // Exit status 2 means wrong usage, 1 a failure while starting up or generating, and 0 success.
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s <assets-dir> [<icon-dir>]\n",
                     argc > 0 ? argv[0] : "zarvo_assetgen");
        return 2;
    }
    const std::filesystem::path assets = argv[1];
    const std::filesystem::path font = assets / "fonts" / "DejaVuSans-Bold.ttf";

    // No SDL subsystem is needed, hence the 0. IMG_Init returns the set of formats it has ready
    // instead of an error code, so the PNG bit is tested.
    if (SDL_Init(0) != 0 || TTF_Init() != 0 || (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        std::fprintf(stderr, "assetgen: SDL start-up failed: %s\n", SDL_GetError());
        return 1;
    }
    int status = 0;
    {
        // The enclosing block makes the glyphs and the text renderer go away before TTF_Quit
        // below; a font must not outlive the library.
        std::ifstream in(font, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // A file that could not be opened has its fail bit set without the end-of-file bit, and is
        // caught here.
        if (!in && !in.eof()) {
            std::fprintf(stderr, "assetgen: cannot read %s\n", font.string().c_str());
            status = 1;
        } else {
            platform::sdl::FontGlyphs glyphs(font.string(), std::move(bytes));
            TextRenderer text(glyphs);
            std::printf("assetgen: writing into %s\n", assets.string().c_str());
            const ArtOutput images(assets / "images", text);
            // Exceptions become status 1, so the shutdown calls still run. The chain stops at the
            // first failure: sounds follow only after all pictures succeed, and icons only when a
            // second folder was given.
            try {
                if (!makeImages(images) || !makeSounds(assets) ||
                    (argc == 3 && !makeAppIcons(argv[2]))) {
                    status = 1;
                }
            } catch (const std::exception& e) {
                std::fprintf(stderr, "assetgen: %s\n", e.what());
                status = 1;
            }
        }
    }
    IMG_Quit();
    TTF_Quit();
    SDL_Quit();
    return status;
}
