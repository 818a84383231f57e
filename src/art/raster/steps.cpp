/*
 * Splits painting, blurring and resolving into coroutines that pause after each piece of work.
 * Larger jobs run smaller ones in a loop and pass their pauses on. Work advances only when the
 * caller steps, so whatever is passed by reference must live until the last step.
 */
#include "art/raster/steps.hpp"

#include <algorithm>

namespace platform::art {

// `rows` must be positive. Box rows [10, 25) in bands of 10 are painted as [10, 20) and [20, 25).
Steps paintInBands(Canvas& canvas, Mask mask, Paint paint, int rows) {
    const CellBox box = mask.box();
    for (int y = box.y0; y < box.y1; y += rows) {
        canvas.paintRows(mask, paint, 1.0f, y, std::min(box.y1, y + rows));
        co_yield kPause;
    }
}

Steps fillInBands(Canvas& canvas, Path path, Paint paint, int rows) {
    Mask mask = canvas.mask(path);
    co_yield kPause;
    for (Steps s = paintInBands(canvas, std::move(mask), std::move(paint), rows); s.step();) {
        co_yield kPause;
    }
}

Steps blurInSteps(const Canvas& canvas, Mask& mask, float sigma) {
    // Mask blurs in grid cells: a sigma of 1.5 at scale 4 becomes 6.
    const float onGrid = sigma * static_cast<float>(canvas.scale());
    for (int pass = 0; pass < Mask::blurPasses(onGrid); ++pass) {
        mask.blurPass(onGrid, pass);
        co_yield kPause;
    }
}

Steps shadowInSteps(Canvas& canvas, const Mask& shape, Vec2 offset, float sigma, Color color,
                    int rows) {
    Mask soft = canvas.shifted(shape, offset);
    co_yield kPause;
    for (Steps s = blurInSteps(canvas, soft, sigma); s.step();) {
        co_yield kPause;
    }
    // `soft` may be moved away only now, since the blur's steps worked on it by reference.
    for (Steps s = paintInBands(canvas, std::move(soft), solid(color), rows); s.step();) {
        co_yield kPause;
    }
}

Steps resolveInBands(const Canvas& canvas, Image& image, int rows) {
    for (int y = 0; y < image.height; y += rows) {
        canvas.resolveRows(image, y, y + rows);
        co_yield kPause;
    }
    // Runs in the step that answers false, so the image isn't complete until then.
    Canvas::finishResolve(image);
}

} // namespace platform::art
