#pragma once

#include "engine/Math.hpp"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_RWops;
typedef struct _TTF_Font TTF_Font;

namespace platform::sdl {

// Rasterises text with one TrueType font. Each string is rasterised at the size it has on the
// output, so it is crisp, and kept as a texture per string, size and colour.
class TextPainter {
public:
    // openFont opens the font file `fontPath` for reading, once for each size in use (FreeType
    // reads the file as it needs it, so the font is never held in memory whole). Throws
    // AssetError when the file is not a font.
    TextPainter(SDL_Renderer* renderer, std::string fontPath, std::function<SDL_RWops*()> openFont);
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;
    ~TextPainter();

    // A rasterised text: its texture and size in output pixels.
    struct Image {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };
    // `text` (lines split at '\n', each centred) rasterised in `color` (without its alpha, which
    // the painter applies), `pixelHeight` being the font size in output pixels. A text wider than
    // `maxWidth` output pixels (0 for no limit) is rasterised smaller so that it fits. nullptr
    // when there is nothing to draw: a label scaled to nothing, or only spaces.
    // `upsideDown`: the text turned half-way round (for someone across the table), turned once
    // into a texture of its own.
    const Image* image(std::string_view text, float pixelHeight, Color color, float maxWidth = 0.0f,
                       bool upsideDown = false);

    // Forgets the strings and font sizes not drawn in this frame once the cache has grown
    // large: a score that counts makes a new string every few seconds, a label that scales in
    // a new size every frame.
    void endFrame();

private:
    struct Entry : Image {
        Image upsideDown; // made when first asked for
        bool used = true;
    };
    struct Font {
        TTF_Font* font = nullptr;
        bool used = true;
    };
    using Key = std::tuple<std::string, int, std::uint32_t>;

    TTF_Font* font(int pixelSize);
    Entry* entry(std::string_view text, int pixelSize, std::uint32_t rgb);

    SDL_Renderer* renderer_;
    std::string fontPath_;
    std::function<SDL_RWops*()> openFont_;
    std::map<int, Font> fonts_;
    std::map<Key, Entry, std::less<>> cache_;
    std::size_t cacheBytes_ = 0;
};

} // namespace platform::sdl
