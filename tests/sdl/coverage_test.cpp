// What later opaque drawing leaves visible of a rectangle.
#include "sdl/Coverage.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::sdl::Coverage;
using platform::sdl::PixelRect;

// A pixel lying in two pieces counts twice here, so the sum is the true visible area only together
// with overlapping() being false. The width is widened to long first, so the product is not
// computed in int.
long area(const std::vector<PixelRect>& pieces) {
    long a = 0;
    for (const PixelRect& p : pieces) {
        a += static_cast<long>(p.w) * p.h;
    }
    return a;
}

// Compares each pair once: j starts after i, so a piece is never tested against itself. Zero or
// one piece gives false.
bool overlapping(const std::vector<PixelRect>& pieces) {
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        for (std::size_t j = i + 1; j < pieces.size(); ++j) {
            if (!intersection(pieces[i], pieces[j]).empty()) {
                return true;
            }
        }
    }
    return false;
}

struct Case {
    const char* name;
    std::vector<PixelRect> covers;
    PixelRect seen;
    Coverage::Sight sight;
    // Compared only when sight is Pieces; the 0 in the other rows is never read.
    long visibleArea; // with Pieces
};

TEST(Coverage, LeavesWhatNoCoverHidesInPiecesThatDoNotOverlap) {
    const PixelRect card{100, 100, 90, 126};
    // A card's opaque bands: all of it but 8 x 8 corners.
    const std::vector<PixelRect> cardBands{{100, 108, 90, 110}, {108, 100, 74, 126}};
    // The card spans x 100 to 190 and y 100 to 226. A cover starting at x 145 leaves the left 45 x
    // 126, and a 10 x 10 hole leaves 11340 - 100 = 11240.
    const Case cases[] = {
        {"nothing over it", {}, card, Coverage::Sight::Whole, 0},
        {"something elsewhere", {{0, 0, 50, 50}}, card, Coverage::Sight::Whole, 0},
        {"the same rectangle", {card}, card, Coverage::Sight::Hidden, 0},
        {"a larger one", {{0, 0, 540, 960}}, card, Coverage::Sight::Hidden, 0},
        {"its twin's bands: the corners show", cardBands, card, Coverage::Sight::Pieces, 4 * 64},
        {"the right half", {{145, 0, 100, 400}}, card, Coverage::Sight::Pieces, 45 * 126},
        {"a hole in the middle",
         {{110, 110, 10, 10}},
         card,
         Coverage::Sight::Pieces,
         90 * 126 - 100},
        {"two halves",
         {{100, 100, 45, 126}, {145, 100, 45, 126}},
         card,
         Coverage::Sight::Hidden,
         0},
        {"an empty rectangle", {card}, {10, 10, 0, 5}, Coverage::Sight::Hidden, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Coverage coverage;
        for (const PixelRect& r : c.covers) {
            coverage.add(r);
        }
        // Fresh for each case, so an empty list after Whole or Hidden shows that visible() left
        // nothing in it.
        std::vector<PixelRect> pieces;
        EXPECT_EQ(coverage.visible(c.seen, pieces), c.sight);
        if (c.sight == Coverage::Sight::Pieces) {
            EXPECT_EQ(area(pieces), c.visibleArea);
            EXPECT_FALSE(overlapping(pieces));
            for (const PixelRect& p : pieces) {
                EXPECT_TRUE(contains(c.seen, p));
            }
        } else {
            EXPECT_TRUE(pieces.empty());
        }
    }
}

TEST(Coverage, ARectangleCutIntoTooManyPiecesIsDrawnWhole) {
    Coverage coverage;
    // The holes start at x 10, 30, up to 390, and all lie inside the 500 x 30 rectangle. Whole is
    // still a correct answer here, since what covers the holes is drawn later anyway.
    for (int i = 0; i < 20; ++i) {
        coverage.add({10 + i * 20, 10, 5, 5}); // small holes punched along a row
    }
    std::vector<PixelRect> pieces;
    EXPECT_EQ(coverage.visible({0, 0, 500, 30}, pieces), Coverage::Sight::Whole);
    EXPECT_TRUE(pieces.empty());
}

} // namespace
