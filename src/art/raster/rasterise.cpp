/*
 * Turns a path into coverage by sweeping sub-scanlines down the grid. The contours become edges
 * sorted by their top, which join an active list as the sweep reaches them and leave it once
 * passed. On each sub-scanline the crossings are sorted by x, and the fill rule turns the running
 * winding number into spans. The spans of one grid row add up in a row buffer, which is then
 * merged into the mask.
 */
#include "art/raster/rasterise.hpp"

#include <algorithm>
#include <cmath>

namespace platform::art {

namespace {

// Sub-scanlines per grid row; each one gets exact horizontal coverage, so edges stay smooth
// before the canvas is even downsampled.
constexpr int kSubRows = 4;

// Runs downwards, y0 < y1; `winding` is 1 if the contour went that way too and -1 if the edge was
// turned round.
struct Edge {
    float x0, y0, x1, y1;
    int winding;
};

struct Crossing {
    float x;
    int winding;
};

// Closes each contour by joining its last point to the first. Horizontal edges are left out: they
// add no crossing, and their zero height would be a divisor later. Sorting by y0 lets the sweep
// take up edges with a single advancing index.
std::vector<Edge> buildEdges(const Path& path, float scale) {
    std::vector<Edge> edges;
    for (const Contour& contour : path.contours) {
        for (size_t i = 0; i < contour.size(); ++i) {
            Vec2 a = contour[i] * scale;
            Vec2 b = contour[(i + 1) % contour.size()] * scale;
            if (a.y == b.y) {
                continue;
            }
            int winding = 1;
            if (a.y > b.y) {
                std::swap(a, b);
                winding = -1;
            }
            edges.push_back({a.x, a.y, b.x, b.y, winding});
        }
    }
    std::sort(edges.begin(), edges.end(), [](const Edge& l, const Edge& r) { return l.y0 < r.y0; });
    return edges;
}

// Adds the exact share of each cell that [xa, xb) covers. From 1.25 to 3.5 at weight 0.25, cell 1
// gains 0.1875, cell 2 gains 0.25 and cell 3 gains 0.125.
void addSpan(std::vector<float>& row, float xa, float xb, float weight) {
    const float width = static_cast<float>(row.size());
    xa = std::clamp(xa, 0.0f, width);
    xb = std::clamp(xb, 0.0f, width);
    if (xb <= xa) {
        return;
    }
    const int ia = static_cast<int>(xa);
    const int ib = static_cast<int>(xb);
    if (ia == ib) {
        row[ia] += (xb - xa) * weight;
        return;
    }
    row[ia] += (static_cast<float>(ia + 1) - xa) * weight;
    for (int i = ia + 1; i < ib; ++i) {
        row[i] += weight;
    }
    // A span clamped to the right border ends at ib == row.size(), where there is no cell and
    // nothing left to add.
    if (ib < static_cast<int>(row.size())) {
        row[ib] += (xb - static_cast<float>(ib)) * weight;
    }
}

// A winding of 2, as where two contours of the same direction overlap, is inside under NonZero but
// a hole under EvenOdd.
bool inside(int winding, FillRule rule) {
    return rule == FillRule::NonZero ? winding != 0 : (winding & 1) != 0;
}

} // namespace

void rasterise(Mask& mask, const Path& path, float scale, FillRule rule) {
    const std::vector<Edge> edges = buildEdges(path, scale);
    if (edges.empty()) {
        return;
    }
    float yMax = 0.0f;
    float xMin = static_cast<float>(mask.width());
    float xMax = 0.0f;
    for (const Edge& e : edges) {
        yMax = std::max(yMax, e.y1);
        xMin = std::min({xMin, e.x0, e.x1});
        xMax = std::max({xMax, e.x0, e.x1});
    }
    // The edges are sorted, so the first one has the topmost y. Edges that start above the grid
    // are still taken up at the first sub-scanline.
    const int rowFirst = std::max(0, static_cast<int>(std::floor(edges.front().y0)));
    const int rowLast = std::min(mask.height() - 1, static_cast<int>(std::ceil(yMax)));

    const int columnFirst = std::clamp(static_cast<int>(std::floor(xMin)), 0, mask.width());
    const int columnEnd = std::clamp(static_cast<int>(std::ceil(xMax)) + 1, 0, mask.width());
    // mask.at() doesn't widen the box, so the area has to be marked here. A path wholly below the
    // grid gives an inverted box, which cover() ignores.
    mask.cover({columnFirst, rowFirst, columnEnd, rowLast + 1});
    std::vector<float> row(mask.width(), 0.0f);
    std::vector<const Edge*> active;
    std::vector<Crossing> crossings;
    size_t nextEdge = 0;
    const float weight = 1.0f / kSubRows;

    for (int y = rowFirst; y <= rowLast; ++y) {
        std::fill(row.begin() + columnFirst, row.begin() + columnEnd, 0.0f);
        bool touched = false;
        for (int sub = 0; sub < kSubRows; ++sub) {
            // Samples at the middle of each quarter: row 3 is read at 3.125, 3.375, 3.625 and
            // 3.875.
            const float sy = static_cast<float>(y) + (static_cast<float>(sub) + 0.5f) * weight;
            // An edge counts for y0 <= sy < y1. With this half-open range, a vertex where one edge
            // ends and the next begins is crossed once, not twice.
            while (nextEdge < edges.size() && edges[nextEdge].y0 <= sy) {
                active.push_back(&edges[nextEdge++]);
            }
            std::erase_if(active, [sy](const Edge* e) { return e->y1 <= sy; });
            crossings.clear();
            for (const Edge* e : active) {
                if (e->y0 > sy) {
                    continue;
                }
                const float t = (sy - e->y0) / (e->y1 - e->y0);
                crossings.push_back({e->x0 + (e->x1 - e->x0) * t, e->winding});
            }
            std::sort(crossings.begin(), crossings.end(),
                      [](const Crossing& l, const Crossing& r) { return l.x < r.x; });
            int winding = 0;
            float spanStart = 0.0f;
            // A span opens only on going from outside to inside and closes on the way back, so
            // crossings within a filled area don't split it or count it twice.
            for (const Crossing& c : crossings) {
                const bool wasInside = inside(winding, rule);
                winding += c.winding;
                const bool isInside = inside(winding, rule);
                if (!wasInside && isInside) {
                    spanStart = c.x;
                } else if (wasInside && !isInside) {
                    addSpan(row, spanStart, c.x, weight);
                    touched = true;
                }
            }
        }
        if (!touched) {
            continue;
        }
        for (int x = columnFirst; x < columnEnd; ++x) {
            float& cell = mask.at(x, y);
            // Four full quarters make 1; the inner min stops rounding in the sums from going above
            // it.
            cell = std::max(cell, std::min(1.0f, row[x]));
        }
    }
}

} // namespace platform::art
