/*
 * Works out what a set of opaque rectangles leaves in sight of another. Coverage::add gathers the
 * covering ones, and visible subtracts each in turn from the pieces still left, so only what was
 * added before the call counts. Right and bottom edges are exclusive: rectangles that merely touch
 * do not overlap.
 */
#include "sdl/Coverage.hpp"

#include <algorithm>

namespace platform::sdl {

PixelRect intersection(const PixelRect& a, const PixelRect& b) {
    const int x0 = std::max(a.x, b.x);
    const int y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.right(), b.right());
    const int y1 = std::min(a.bottom(), b.bottom());
    // Rectangles apart would give a negative size: columns 0 to 9 and 20 to 29 give 10 − 20, held
    // at 0.
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

bool contains(const PixelRect& outer, const PixelRect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

namespace {

// `r` less `cut`, as up to four pieces: the full-width bands above and below the cut, and the
// parts left and right of it between them.
void subtract(const PixelRect& r, const PixelRect& cut, std::vector<PixelRect>& out) {
    const PixelRect c = intersection(r, cut);
    if (c.empty()) {
        out.push_back(r);
        return;
    }
    // A 10 × 10 square at 0, 0 cut by {2, 3, 4, 5} leaves {0, 0, 10, 3}, {0, 8, 10, 2}, {0, 3, 2,
    // 5} and {6, 3, 4, 5}.
    if (c.y > r.y) {
        out.push_back({r.x, r.y, r.w, c.y - r.y});
    }
    if (c.bottom() < r.bottom()) {
        out.push_back({r.x, c.bottom(), r.w, r.bottom() - c.bottom()});
    }
    if (c.x > r.x) {
        out.push_back({r.x, c.y, c.x - r.x, c.h});
    }
    if (c.right() < r.right()) {
        out.push_back({c.right(), c.y, r.right() - c.right(), c.h});
    }
}

} // namespace

void Coverage::add(const PixelRect& r) {
    if (r.empty()) {
        return;
    }
    for (const PixelRect& c : covered_) {
        if (contains(c, r)) {
            return; // nothing new
        }
    }
    // With the check above, no rectangle kept lies inside another.
    std::erase_if(covered_, [&](const PixelRect& c) { return contains(r, c); });
    covered_.push_back(r);
}

Coverage::Sight Coverage::visible(const PixelRect& r, std::vector<PixelRect>& pieces) const {
    pieces.clear();
    if (r.empty()) {
        return Sight::Hidden;
    }
    pieces.push_back(r);
    bool cut = false;
    for (const PixelRect& c : covered_) {
        if (intersection(r, c).empty()) {
            continue;
        }
        cut = true;
        scratch_.clear();
        for (const PixelRect& p : pieces) {
            subtract(p, c, scratch_);
        }
        pieces.swap(scratch_);
        if (pieces.empty()) {
            return Sight::Hidden;
        }
        // Giving up is harmless even if a later cover would hide everything: the extra drawing is
        // painted over.
        if (pieces.size() > kMaxPieces) {
            pieces.clear();
            return Sight::Whole;
        }
    }
    if (!cut) {
        pieces.clear();
        return Sight::Whole;
    }
    return Sight::Pieces;
}

} // namespace platform::sdl
