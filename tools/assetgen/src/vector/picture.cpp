/*
 * Outputs one vector picture in two ways: painted onto a canvas in pixels, or written as SVG text
 * in the picture's own units. Both walk the shapes in order, so later ones cover earlier ones, and
 * both treat a single stop as a plain colour. For SVG, gradients collect in a separate string
 * while the paths are written, then go ahead of them in the document.
 */
#include "vector/picture.hpp"

#include <cmath>
#include <cstdio>

namespace assetgen {

namespace {

Paint paintFor(const VectorFill& fill, const Affine& toPixels) {
    if (fill.stops.size() == 1) {
        return solid(fill.stops.front().color);
    }
    // The end points go through the same transform as the path, so the gradient stays fixed to the
    // shape at every output size.
    return linearGradient(toPixels.apply(fill.from), toPixels.apply(fill.to), fill.stops);
}

// Coordinates with two decimals and no trailing zeros keep the file small and exact enough.
std::string number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    std::string out(text);
    // The decimal point ends this loop, so whole-number zeros survive: "100.00" becomes "100." and
    // then "100".
    while (out.back() == '0') {
        out.pop_back();
    }
    if (out.back() == '.') {
        out.pop_back();
    }
    // Small negatives such as -0.001 print as "-0.00" and would otherwise end up as "-0".
    return out == "-0" ? "0" : out;
}

std::string hexColour(Color c) {
    const auto channel = [](float v) {
        // Clamping holds each channel to two hex digits, so '#', six digits and the terminator
        // fill the buffer exactly. 0.5 becomes 128, written "80".
        return static_cast<unsigned>(std::lround(std::fmin(std::fmax(v, 0.0f), 1.0f) * 255.0f));
    };
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", channel(c.r), channel(c.g), channel(c.b));
    return text;
}

std::string pathData(const Path& path) {
    std::string d;
    for (const Contour& contour : path.contours) {
        // Command letters also act as separators, so a triangle reads "M0 0L10 0L5 8Z".
        for (size_t i = 0; i < contour.size(); ++i) {
            d += i == 0 ? 'M' : 'L';
            d += number(contour[i].x);
            d += ' ';
            d += number(contour[i].y);
        }
        d += 'Z';
    }
    return d;
}

// Appends ` name="value"` to an element being written.
void attribute(std::string& out, const char* name, const std::string& value) {
    // The value is written unescaped, so it must not contain quotes, '&' or '<'.
    out += ' ';
    out += name;
    out += "=\"";
    out += value;
    out += '"';
}

void colourAttributes(std::string& out, const char* colour, const char* opacity, Color c) {
    attribute(out, colour, hexColour(c));
    // Opacity defaults to 1 in SVG, so opaque colours leave it out.
    if (c.a < 1.0f) {
        attribute(out, opacity, number(c.a));
    }
}

// The rasteriser eases between stops; SVG interpolates straight, so the gradient is given
// finely sampled to look the same.
void appendGradient(std::string& out, const VectorFill& fill, const std::string& id) {
    constexpr int kSamples = 16;
    out += "<linearGradient";
    attribute(out, "id", id);
    // Puts the end points in the same units as the path data; SVG's default would read them as
    // fractions of the shape's bounding box.
    attribute(out, "gradientUnits", "userSpaceOnUse");
    attribute(out, "x1", number(fill.from.x));
    attribute(out, "y1", number(fill.from.y));
    attribute(out, "x2", number(fill.to.x));
    attribute(out, "y2", number(fill.to.y));
    out += '>';
    // Both ends are included, giving 17 stops. Offsets round to two decimals, such as 0.0625 to
    // "0.06", and still increase.
    for (int i = 0; i <= kSamples; ++i) {
        const float t = static_cast<float>(i) / kSamples;
        out += "<stop";
        attribute(out, "offset", number(t));
        colourAttributes(out, "stop-color", "stop-opacity", sampleStops(fill.stops, t));
        out += "/>";
    }
    out += "</linearGradient>\n";
}

} // namespace

void drawPicture(Canvas& canvas, const VectorPicture& picture) {
    // A picture of size 64 on a 256-pixel canvas is scaled by 4. The size must not be zero.
    const Affine toPixels = Affine::scale(static_cast<float>(canvas.width()) / picture.size,
                                          static_cast<float>(canvas.height()) / picture.size);
    for (const VectorShape& shape : picture.shapes) {
        canvas.fill(shape.path.transformed(toPixels), paintFor(shape.fill, toPixels));
    }
}

std::string svgDocument(const VectorPicture& picture) {
    std::string defs;
    std::string body;
    int gradients = 0;
    for (const VectorShape& shape : picture.shapes) {
        // No fill-rule is written because SVG's default is already non-zero.
        body += "<path";
        attribute(body, "d", pathData(shape.path));
        if (shape.fill.stops.size() == 1) {
            colourAttributes(body, "fill", "fill-opacity", shape.fill.stops.front().color);
        } else {
            // Numbering gives each gradient its own id (g1, g2, ...) for its path to refer to.
            const std::string id = 'g' + std::to_string(++gradients);
            appendGradient(defs, shape.fill, id);
            attribute(body, "fill", "url(#" + id + ')');
        }
        body += "/>\n";
    }
    const std::string size = number(picture.size);
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg";
    attribute(svg, "xmlns", "http://www.w3.org/2000/svg");
    attribute(svg, "width", size);
    attribute(svg, "height", size);
    // The viewBox spans the picture's own units, so path coordinates need no scaling and viewers
    // can resize the drawing freely.
    attribute(svg, "viewBox", "0 0 " + size + ' ' + size);
    svg += ">\n";
    if (!defs.empty()) {
        svg += "<defs>\n";
        svg += defs;
        svg += "</defs>\n";
    }
    svg += body;
    svg += "</svg>\n";
    return svg;
}

} // namespace assetgen
