#include "sdl/SpriteTexture.hpp"

#include <SDL.h>

#include <algorithm>
#include <atomic>

namespace platform::sdl {

namespace {

constexpr Uint32 kAlpha = 0xff000000u; // ARGB8888

// Reads the pixels of an ARGB8888 surface.
class Pixels {
public:
    explicit Pixels(const SDL_Surface& s) : s_(s) {}
    Uint32 at(int x, int y) const {
        return static_cast<const Uint32*>(
            s_.pixels)[static_cast<std::size_t>(y) * (s_.pitch / 4) + x];
    }
    bool opaque(int x, int y) const { return (at(x, y) & kAlpha) == kAlpha; }
    bool clear(int x, int y) const { return (at(x, y) & kAlpha) == 0; }
    bool columnOpaque(int x, int y0, int y1) const {
        for (int y = y0; y < y1; ++y) {
            if (!opaque(x, y)) {
                return false;
            }
        }
        return true;
    }

private:
    const SDL_Surface& s_;
};

// The band across the middle row where `is` holds: as wide as the middle row's run of such
// pixels, as tall as the rows where it holds all along that run.
template <class Is> PixelRect bandAcrossWhere(int w, int h, Is is) {
    const int cx = w / 2;
    const int cy = h / 2;
    if (!is(cx, cy)) {
        return {};
    }
    int x0 = cx;
    int x1 = cx + 1;
    while (x0 > 0 && is(x0 - 1, cy)) {
        --x0;
    }
    while (x1 < w && is(x1, cy)) {
        ++x1;
    }
    const auto row = [&](int y) {
        for (int x = x0; x < x1; ++x) {
            if (!is(x, y)) {
                return false;
            }
        }
        return true;
    };
    int y0 = cy;
    int y1 = cy + 1;
    while (y0 > 0 && row(y0 - 1)) {
        --y0;
    }
    while (y1 < h && row(y1)) {
        ++y1;
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

PixelRect bandAcross(const Pixels& p, int w, int h) {
    return bandAcrossWhere(w, h, [&p](int x, int y) { return p.opaque(x, y); });
}

PixelRect bandDown(const Pixels& p, int w, int h) {
    const int cx = w / 2;
    const int cy = h / 2;
    int y0 = cy;
    int y1 = cy + 1;
    while (y0 > 0 && p.opaque(cx, y0 - 1)) {
        --y0;
    }
    while (y1 < h && p.opaque(cx, y1)) {
        ++y1;
    }
    int x0 = cx;
    int x1 = cx + 1;
    while (x0 > 0 && p.columnOpaque(x0 - 1, y0, y1)) {
        --x0;
    }
    while (x1 < w && p.columnOpaque(x1, y0, y1)) {
        ++x1;
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

bool allAlike(const Pixels& p, int w, int h) {
    const Uint32 first = p.at(0, 0);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (p.at(x, y) != first) {
                return false;
            }
        }
    }
    return true;
}

// One edge of a band after scaling: an edge on the picture's border stays there, an inner one
// moves inwards by the filter's reach.
int scaledStart(int at, int from, int to, int reach) {
    return at == 0 ? 0 : (at * to + from - 1) / from + reach;
}
int scaledEnd(int at, int from, int to, int reach) {
    return at == from ? to : at * to / from - reach;
}

} // namespace

std::uint64_t newPictureId() {
    // Pictures are made on the game's thread, but a test may run two games: counted atomically.
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

SpriteTexture describePicture(const SDL_Surface& argb) {
    SpriteTexture t;
    t.width = argb.w;
    t.height = argb.h;
    if (argb.w <= 0 || argb.h <= 0) {
        return t;
    }
    const Pixels p(argb);
    if (p.opaque(argb.w / 2, argb.h / 2)) {
        t.opaqueBands = {bandAcross(p, argb.w, argb.h), bandDown(p, argb.w, argb.h)};
        t.opaque = t.opaqueBands[0] == PixelRect{0, 0, argb.w, argb.h};
    }
    t.clearMiddle = bandAcrossWhere(argb.w, argb.h, [&p](int x, int y) { return p.clear(x, y); });
    if (allAlike(p, argb.w, argb.h)) {
        t.uniform = true;
        SDL_GetRGBA(p.at(0, 0), argb.format, &t.colour.r, &t.colour.g, &t.colour.b, &t.colour.a);
    }
    return t;
}

std::uint32_t pictureFormat(SDL_Renderer* renderer, bool opaque) {
    Uint32 window = SDL_PIXELFORMAT_RGB888;
    if (SDL_Window* w = SDL_RenderGetWindow(renderer)) {
        window = SDL_GetWindowPixelFormat(w);
    }
    Uint32 wanted = SDL_PIXELFORMAT_ARGB8888;
    if (window == SDL_PIXELFORMAT_BGR888 || window == SDL_PIXELFORMAT_ABGR8888) {
        wanted = opaque ? SDL_PIXELFORMAT_BGR888 : SDL_PIXELFORMAT_ABGR8888;
    } else if (window == SDL_PIXELFORMAT_RGB888 || window == SDL_PIXELFORMAT_ARGB8888) {
        wanted = opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0 && info.num_texture_formats > 0) {
        const Uint32* begin = info.texture_formats;
        const Uint32* end = begin + info.num_texture_formats;
        if (std::find(begin, end, wanted) == end) {
            // The renderer takes other formats only: ARGB8888, which SDL converts to them.
            return SDL_PIXELFORMAT_ARGB8888;
        }
    }
    return wanted;
}

std::array<PixelRect, 2> scaledBands(const std::array<PixelRect, 2>& bands, int fromW, int fromH,
                                     int toW, int toH) {
    std::array<PixelRect, 2> out{};
    if (fromW <= 0 || fromH <= 0) {
        return out;
    }
    if (fromW == toW && fromH == toH) {
        return bands;
    }
    // A linear filter reads the two nearest source pixels: one output pixel of slack when
    // shrinking, more when enlarging.
    const int reachX = 1 + toW / fromW;
    const int reachY = 1 + toH / fromH;
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const PixelRect& b = bands[i];
        if (b.empty()) {
            continue;
        }
        const int x0 = scaledStart(b.x, fromW, toW, reachX);
        const int x1 = scaledEnd(b.right(), fromW, toW, reachX);
        const int y0 = scaledStart(b.y, fromH, toH, reachY);
        const int y1 = scaledEnd(b.bottom(), fromH, toH, reachY);
        if (x1 > x0 && y1 > y0) {
            out[i] = {x0, y0, x1 - x0, y1 - y0};
        }
    }
    return out;
}

} // namespace platform::sdl
