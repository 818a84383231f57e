#pragma once

#include "geometry/path.hpp"
#include "raster/mask.hpp"

namespace assetgen {

enum class FillRule { NonZero, EvenOdd };

// Adds the coverage of `path` (in output pixels, scaled by `scale` onto the mask grid) to
// `mask`, keeping the larger value where shapes overlap.
void rasterise(Mask& mask, const Path& path, float scale, FillRule rule = FillRule::NonZero);

} // namespace assetgen
