/*
 * Combines, blurs and moves grids of coverage, visiting where it can only the cells inside each
 * mask's box. That box may be larger than the shape but must not be smaller, since cells outside
 * it are taken as 0 without being read. So operations that spread or move coverage also move the
 * box, and those that only lower values may leave it as it is. Masks that are combined must have
 * the same grid size, because one index serves both arrays. A blur alternates passes along rows
 * and down columns, with the box widened once at the start.
 */
#include "art/raster/mask.hpp"

#include <algorithm>
#include <cmath>

namespace platform::art {

namespace {

// One running-sum box pass over `count` values spaced `stride` apart; outside counts as empty.
void boxPass(float* line, int count, int stride, int radius, std::vector<float>& scratch) {
    // Results go to scratch first, because the window still has to subtract original values that
    // lie behind the current cell.
    scratch.assign(count, 0.0f);
    const float norm = 1.0f / static_cast<float>(2 * radius + 1);
    float sum = 0.0f;
    // Preloads the first `radius` values, so that the add at i = 0 completes the window. With
    // radius 1, i = 0 sums cells 0 and 1, and i = 2 adds cell 3 and drops cell 0.
    for (int i = 0; i < std::min(radius, count); ++i) {
        sum += line[i * stride];
    }
    for (int i = 0; i < count; ++i) {
        const int add = i + radius;
        const int drop = i - radius - 1;
        if (add < count) {
            sum += line[add * stride];
        }
        if (drop >= 0) {
            sum -= line[drop * stride];
        }
        scratch[i] = sum * norm;
    }
    for (int i = 0; i < count; ++i) {
        // Adding and subtracting floats can leave a tiny negative remainder where the true sum is
        // 0, so it is cut off here.
        line[i * stride] = std::max(0.0f, scratch[i]);
    }
}

// The same pass down every column of [x0, x1) at once, row by row, so that it reads the grid in
// the order it lies in memory; each column's running sum sees its values in the same order.
void boxPassColumns(float* data, int stride, int x0, int x1, int y0, int y1, int radius,
                    std::vector<float>& sums, std::vector<float>& scratch) {
    const int w = x1 - x0;
    const int count = y1 - y0;
    // One running sum per column; a whole row is added to or dropped from all of them together.
    sums.assign(w, 0.0f);
    scratch.assign(static_cast<std::size_t>(w) * count, 0.0f);
    const float norm = 1.0f / static_cast<float>(2 * radius + 1);
    auto row = [&](int i) { return data + static_cast<std::size_t>(y0 + i) * stride + x0; };
    for (int i = 0; i < std::min(radius, count); ++i) {
        const float* r = row(i);
        for (int x = 0; x < w; ++x) {
            sums[x] += r[x];
        }
    }
    for (int i = 0; i < count; ++i) {
        const int add = i + radius;
        const int drop = i - radius - 1;
        if (add < count) {
            const float* r = row(add);
            for (int x = 0; x < w; ++x) {
                sums[x] += r[x];
            }
        }
        if (drop >= 0) {
            const float* r = row(drop);
            for (int x = 0; x < w; ++x) {
                sums[x] -= r[x];
            }
        }
        float* out = &scratch[static_cast<std::size_t>(i) * w];
        for (int x = 0; x < w; ++x) {
            out[x] = sums[x] * norm;
        }
    }
    for (int i = 0; i < count; ++i) {
        float* r = row(i);
        const float* in = &scratch[static_cast<std::size_t>(i) * w];
        for (int x = 0; x < w; ++x) {
            r[x] = std::max(0.0f, in[x]);
        }
    }
}

} // namespace

// An empty box must not contribute its corners: uniting a default {0, 0, 0, 0} with [50, 60) would
// otherwise stretch the result back to the origin.
CellBox CellBox::united(const CellBox& o) const {
    if (empty()) {
        return o;
    }
    if (o.empty()) {
        return *this;
    }
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

// Boxes that don't overlap would give inverted corners, so these are turned into the default empty
// box.
CellBox CellBox::intersected(const CellBox& o) const {
    const CellBox out{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1),
                      std::min(y1, o.y1)};
    return out.empty() ? CellBox{} : out;
}

CellBox CellBox::grown(int by, int width, int height) const {
    if (empty()) {
        return {};
    }
    return {std::max(0, x0 - by), std::max(0, y0 - by), std::min(width, x1 + by),
            std::min(height, y1 + by)};
}

// Cells off the grid are clipped away, so loops over the box stay within the data.
void Mask::cover(const CellBox& cells) {
    box_ = box_.united(cells.intersected({0, 0, width_, height_}));
}

Mask& Mask::unite(const Mask& other) {
    const CellBox& b = other.box_;
    for (int y = b.y0; y < b.y1; ++y) {
        for (int x = b.x0; x < b.x1; ++x) {
            float& v = data_[y * width_ + x];
            v = std::max(v, other.data_[y * width_ + x]);
        }
    }
    box_ = box_.united(b);
    return *this;
}

// Caps each cell at what the other mask leaves free: 0.8 against 0.5 becomes 0.5, and against 1
// becomes 0. Values only fall, so the old box still holds.
Mask& Mask::subtract(const Mask& other) {
    const CellBox b = box_.intersected(other.box_);
    for (int y = b.y0; y < b.y1; ++y) {
        for (int x = b.x0; x < b.x1; ++x) {
            float& v = data_[y * width_ + x];
            v = std::min(v, 1.0f - other.data_[y * width_ + x]);
        }
    }
    return *this;
}

// Walks the whole old box, not just the overlap: cells that drop out of the box must be set to 0
// before it shrinks. Inside the overlap coverages multiply, so 0.5 with 0.5 gives 0.25.
Mask& Mask::intersect(const Mask& other) {
    const CellBox keep = box_.intersected(other.box_);
    for (int y = box_.y0; y < box_.y1; ++y) {
        for (int x = box_.x0; x < box_.x1; ++x) {
            float& v = data_[y * width_ + x];
            const bool inside = x >= keep.x0 && x < keep.x1 && y >= keep.y0 && y < keep.y1;
            v = inside ? v * other.data_[y * width_ + x] : 0.0f;
        }
    }
    box_ = keep;
    return *this;
}

Mask& Mask::multiply(float factor) {
    for (int y = box_.y0; y < box_.y1; ++y) {
        for (int x = box_.x0; x < box_.x1; ++x) {
            data_[y * width_ + x] *= factor;
        }
    }
    return *this;
}

namespace {

// Three box passes of width w have variance (w^2 - 1) / 4.
int blurRadius(float sigma) {
    // Solves that variance for w and takes (w - 1) / 2 as the radius. Sigma 6 gives w of about
    // 12.04 and 5.52, rounded to 6; a sigma below about 0.87 rounds to 0, which means no blur.
    return static_cast<int>(std::lround((std::sqrt(4.0f * sigma * sigma + 1.0f) - 1.0f) * 0.5f));
}

} // namespace

Mask& Mask::blur(float sigma) {
    for (int pass = 0; pass < blurPasses(sigma); ++pass) {
        blurPass(sigma, pass);
    }
    return *this;
}

// Three box passes in each of two directions make six.
int Mask::blurPasses(float sigma) {
    return blurRadius(sigma) < 1 ? 0 : 6;
}

// Even passes run along rows, odd ones down columns. Start with pass 0 and go through them in
// order with the same sigma: only pass 0 widens the box, and without it the blur would be cut off
// at the shape's old bounds.
void Mask::blurPass(float sigma, int pass) {
    const int radius = blurRadius(sigma);
    if (radius < 1 || box_.empty()) {
        return;
    }
    if (pass == 0) {
        // Each pass spreads the shape by `radius`; beyond that every value stays 0.
        box_ = box_.grown(3 * radius, width_, height_);
    }
    const int w = box_.x1 - box_.x0;
    std::vector<float> scratch;
    if (pass % 2 == 0) {
        for (int y = box_.y0; y < box_.y1; ++y) {
            boxPass(&data_[y * width_ + box_.x0], w, 1, radius, scratch);
        }
    } else {
        std::vector<float> sums;
        boxPassColumns(data_.data(), width_, box_.x0, box_.x1, box_.y0, box_.y1, radius, sums,
                       scratch);
    }
}

// The target box is clipped to the grid, so coverage moved over the edge is lost. Each target cell
// reads back from (x - dx, y - dy), which lies inside the source box.
Mask Mask::shifted(int dx, int dy) const {
    Mask out(width_, height_);
    const CellBox to = CellBox{box_.x0 + dx, box_.y0 + dy, box_.x1 + dx, box_.y1 + dy}.intersected(
        {0, 0, width_, height_});
    for (int y = to.y0; y < to.y1; ++y) {
        for (int x = to.x0; x < to.x1; ++x) {
            out.data_[y * width_ + x] = at(x - dx, y - dy);
        }
    }
    out.box_ = to;
    return out;
}

// Reversing the row-major array sends (x, y) to (width - 1 - x, height - 1 - y). The box's
// exclusive end becomes its start: on a width of 10, columns [2, 5) become [5, 8).
Mask Mask::rotated180() const {
    Mask out(width_, height_);
    std::reverse_copy(data_.begin(), data_.end(), out.data_.begin());
    out.box_ = box_.empty() ? CellBox{}
                            : CellBox{width_ - box_.x1, height_ - box_.y1, width_ - box_.x0,
                                      height_ - box_.y0};
    return out;
}

} // namespace platform::art
