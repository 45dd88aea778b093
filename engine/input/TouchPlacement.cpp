#include "engine/input/TouchPlacement.h"

#include <algorithm>

namespace rv {

namespace {

float Dpi(const ScreenMetrics& screen) { return screen.dpi > 1.0f ? screen.dpi : 96.0f; }

}  // namespace

ScreenRect TouchPlacement::Place(const ScreenMetrics& screen) const {
    const glm::vec2 size{static_cast<float>(screen.width), static_cast<float>(screen.height)};
    const float shortSide = std::min(size.x, size.y);
    const float edge = std::clamp(sizeInches * Dpi(screen), std::min(24.0f, shortSide), std::max(shortSide * maxScreenFraction, 1.0f));
    glm::vec2 centre = anchor * size + offsetInches * Dpi(screen);
    // Keep the whole control on the screen.
    const float half = edge * 0.5f;
    centre.x = std::clamp(centre.x, half, std::max(size.x - half, half));
    centre.y = std::clamp(centre.y, half, std::max(size.y - half, half));
    return {centre - half, centre + half};
}

ScreenRect ScreenFraction::Place(const ScreenMetrics& screen) const {
    const glm::vec2 size{static_cast<float>(screen.width), static_cast<float>(screen.height)};
    return {min * size, max * size};
}

}  // namespace rv
