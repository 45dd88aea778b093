/*
 * Blends the width and height ratios as logarithms into one uniform scale, which also converts a
 * screen size to canvas units; a size of zero or less gives scale 1.
 */
#include "engine/render/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace rv {

float CanvasScaler::ScaleFactor(glm::vec2 screen) const {
    if (screen.x <= 0.0f || screen.y <= 0.0f || referenceResolution.x <= 0.0f ||
        referenceResolution.y <= 0.0f)
        return 1.0f;
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    const float logW = std::log2(screen.x / referenceResolution.x);
    const float logH = std::log2(screen.y / referenceResolution.y);
    // Ratios 4 and 1 at match 0.5 give 2^1 = 2.
    return std::exp2(logW + (logH - logW) * match);
}

glm::vec2 CanvasScaler::CanvasSize(glm::vec2 screen) const {
    return screen / ScaleFactor(screen);
}

}  // namespace rv
