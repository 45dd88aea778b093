/*
 * Turns a screen size into one uniform canvas scale, falling back to 1 when any dimension is zero
 * or negative, and divides by it for the canvas size.
 */
#include "engine/render/CanvasScaling.h"

#include <algorithm>
#include <cmath>

namespace rv {

float CanvasScaling::ScaleFactor(glm::vec2 screen) const {
    if (screen.x <= 0.0f || screen.y <= 0.0f || designSize.x <= 0.0f || designSize.y <= 0.0f) return 1.0f;
    const float match = std::clamp(widthHeightBalance, 0.0f, 1.0f);
    const float logW = std::log2(screen.x / designSize.x);
    const float logH = std::log2(screen.y / designSize.y);
    // A 2560x1440 screen on the default design gives 2^1 = 2.
    return std::exp2(logW + (logH - logW) * match);
}

glm::vec2 CanvasScaling::CanvasSize(glm::vec2 screen) const {
    return screen / ScaleFactor(screen);
}

}  // namespace rv
