#pragma once

#include "art/geometry/path.hpp"
#include "art/raster/mask.hpp"

namespace platform::art {

enum class FillRule { NonZero, EvenOdd };

// Adds the coverage of `path` (in output pixels, scaled by `scale` onto the mask grid) to
// `mask`, keeping the larger value where shapes overlap.
void rasterise(Mask& mask, const Path& path, float scale, FillRule rule = FillRule::NonZero);

} // namespace platform::art
