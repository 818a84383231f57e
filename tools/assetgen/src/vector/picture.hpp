#pragma once

#include "art/geometry/path.hpp"
#include "art/raster/canvas.hpp"
#include "art/raster/paint.hpp"

#include <string>
#include <vector>

namespace assetgen {

using namespace platform::art;

// A fill that both the rasteriser and an SVG file can express: a linear gradient along
// `from` → `to`, or one colour when it has a single stop.
struct VectorFill {
    Vec2 from;
    Vec2 to;
    std::vector<ColorStop> stops;

    static VectorFill solid(Color color) { return {{}, {}, {{0.0f, color}}}; }
    static VectorFill linear(Vec2 from, Vec2 to, std::vector<ColorStop> stops) {
        return {from, to, std::move(stops)};
    }
};

struct VectorShape {
    Path path;
    VectorFill fill;
};

// Shapes painted in order over a square of `size` × `size` units, with non-zero filling. Kept
// to what SVG can say exactly, so one drawing gives both the PNG sizes and a scalable file.
struct VectorPicture {
    float size = 0.0f;
    std::vector<VectorShape> shapes;
};

// Draws the picture scaled to fill the canvas.
void drawPicture(Canvas& canvas, const VectorPicture& picture);

// The picture as a standalone SVG document.
std::string svgDocument(const VectorPicture& picture);

} // namespace assetgen
