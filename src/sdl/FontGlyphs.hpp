#pragma once

#include "art/raster/text.hpp"

#include <map>
#include <mutex>
#include <string>

typedef struct _TTF_Font TTF_Font;

namespace platform::sdl {

// Held while a font is opened or closed: FreeType's library, which all of SDL_ttf's fonts share,
// takes one thread at a time there (rendering with fonts of one's own needs no lock).
std::mutex& freeTypeLock();

// The drawn pictures' glyphs, rendered by SDL_ttf from the font's bytes, unhinted (hinting is
// for small screen text; at the pictures' sizes it only bends the outlines).
class FontGlyphs : public art::GlyphSource {
public:
    // `fontBytes` is the whole font file; `name` names it in errors.
    FontGlyphs(std::string name, std::string fontBytes);
    FontGlyphs(const FontGlyphs&) = delete;
    FontGlyphs& operator=(const FontGlyphs&) = delete;
    ~FontGlyphs() override;

    // Throws AssetError when the font cannot be opened.
    art::GlyphImage render(const std::string& text, int pointSize) override;

private:
    TTF_Font* fontAt(int pointSize);

    std::string name_;
    std::string bytes_;
    std::map<int, TTF_Font*> fonts_;
};

} // namespace platform::sdl
