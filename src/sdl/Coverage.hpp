#pragma once

#include <cstddef>
#include <vector>

namespace platform::sdl {

// A rectangle of output pixels: columns x … x + w − 1, rows y … y + h − 1.
struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;

    bool empty() const { return w <= 0 || h <= 0; }
    int right() const { return x + w; }
    int bottom() const { return y + h; }
    bool operator==(const PixelRect&) const = default;
};

PixelRect intersection(const PixelRect& a, const PixelRect& b);
bool contains(const PixelRect& outer, const PixelRect& inner);

// The parts of the output that later drawing paints fully opaque, gathered from the last item of
// a frame back to the first: whatever lies wholly under them need not be drawn.
class Coverage {
public:
    // Pieces beyond this make a rectangle not worth cutting up: it is drawn whole.
    static constexpr std::size_t kMaxPieces = 16;

    void clear() { covered_.clear(); }
    void add(const PixelRect& r);

    enum class Sight { Hidden, Whole, Pieces };
    // How much of `r` is left uncovered. With Pieces, `pieces` holds the uncovered parts, side
    // by side without overlap; otherwise it is left empty.
    Sight visible(const PixelRect& r, std::vector<PixelRect>& pieces) const;

private:
    std::vector<PixelRect> covered_;
    mutable std::vector<PixelRect> scratch_;
};

} // namespace platform::sdl
