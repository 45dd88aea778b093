#include "engine/input/TouchPlacement.h"

#include <algorithm>

#include "engine/runtime/SceneObject.h"
#include "engine/ui/WidgetRect.h"

namespace rv {

float ControlDpi(const ScreenInfo& screen) {
    const float dpi = screen.dpi > 1.0f ? screen.dpi : 160.0f;
    if (screen.handheld) return dpi;
    return std::max(dpi, std::min(screen.size.x, screen.size.y) / kPhoneShortSideInches);
}

Rect TouchPlacement::Place(const ScreenInfo& screen) const {
    const glm::vec2 size = screen.size;
    const float dpi = ControlDpi(screen);
    const float shortSide = std::min(size.x, size.y);
    const float edge = std::clamp(sizeInches * dpi, std::min(24.0f, shortSide),
                                  std::max(shortSide * maxScreenFraction, 1.0f));
    glm::vec2 centre = anchor * size + offsetInches * dpi;
    // Keep the whole control on the screen.
    const float half = edge * 0.5f;
    centre.x = std::clamp(centre.x, half, std::max(size.x - half, half));
    const float ceiling = anchor.y < 0.5f ? size.y * std::clamp(ceilingFraction, 0.0f, 1.0f) : size.y;
    centre.y = std::clamp(centre.y, half, std::max(ceiling - half, half));
    return {centre - half, centre + half};
}

Rect ScreenFraction::Place(const ScreenInfo& screen) const {
    return {min * screen.size, max * screen.size};
}

void PlaceWidget(SceneObject& object, const Rect& screenRect, const ScreenInfo& screen) {
    WidgetRect& rect = EnsureWidgetRect(object);
    const SceneObject* parent = object.Parent();
    if (!parent) return;
    const WidgetFrame frame = ResolveFrame(*parent, screen);
    const glm::vec2 a = frame.FromScreen(screenRect.min), b = frame.FromScreen(screenRect.max);
    rect.anchorBottomLeft = rect.anchorTopRight = glm::vec2(0.0f);
    rect.placementPoint = glm::vec2(0.0f);
    rect.anchoredPosition = glm::min(a, b) - frame.local.min;
    rect.sizeOffset = glm::abs(b - a);
}

}  // namespace rv
