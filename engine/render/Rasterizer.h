#pragma once
#include <functional>

#include "engine/render/Path.h"

namespace rv {

// Scan conversion with anti-aliasing: exact horizontal coverage on several
// sub-scanlines per pixel row, non-zero winding. Calls `row` once per pixel
// row the path touches with the coverage (0..1) of pixels [x0, x1).
using CoverageRow = std::function<void(int y, int x0, int x1, const float* coverage)>;
void Rasterize(const Path& path, int width, int height, const CoverageRow& row);

}  // namespace rv
