/*
 * Turns placements in inches or screen fractions into pixel rectangles, and those into widget
 * coordinates. ControlDpi gives the scale, ThumbArea the usable region and AnchorPoint a spot
 * within it; Place() combines them, and PlaceWidget carries the result through the parent's frame.
 */
#include "engine/input/TouchPlacement.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/runtime/SceneObject.h"
#include "engine/ui/WidgetRect.h"

namespace rv {

float ControlDpi(const ScreenInfo& screen) {
    const float dpi = screen.dpi > 1.0f ? screen.dpi : 160.0f;
    if (screen.handheld) return dpi;
    // A window with a short side of 1160 pixels counts as at least 400 dpi (1160 / 2.9).
    return std::max(dpi, std::min(screen.size.x, screen.size.y) / kPhoneShortSideInches);
}

Rect ThumbArea(const ScreenInfo& screen) {
    // A notch or a rounded corner takes its inset off the screen (left, top,
    // right, bottom); a stray inset never takes more than a quarter of it.
    const glm::vec2 size = screen.size;
    const glm::vec4 in = glm::clamp(screen.safeInsets, glm::vec4(0.0f), glm::vec4(size, size) * 0.25f);
    // Insets are ordered left, top, right, bottom while y points up, so the bottom one raises the
    // minimum and the top one lowers the maximum.
    return {{in.x, in.w}, size - glm::vec2(in.z, in.y)};
}

glm::vec2 AnchorPoint(glm::vec2 anchor, const ScreenInfo& screen) {
    const Rect area = ThumbArea(screen);
    return area.min + anchor * area.Size();
}

Rect TouchPlacement::Place(const ScreenInfo& screen) const {
    const glm::vec2 size = screen.size;
    const float dpi = ControlDpi(screen);
    const float shortSide = std::min(size.x, size.y);
    const float edge = std::clamp(sizeInches * dpi, std::min(24.0f, shortSide),
                                  std::max(shortSide * maxScreenFraction, 1.0f));
    const Rect area = ThumbArea(screen);
    glm::vec2 centre = AnchorPoint(anchor, screen) + offsetInches * dpi;
    // Keep the whole control in the part a thumb can use.
    const float half = edge * 0.5f;
    // The inner max keeps the upper bound from falling below the lower when the area is narrower
    // than the control, which std::clamp does not allow; the control then sits against the left
    // edge.
    centre.x = std::clamp(centre.x, area.min.x + half, std::max(area.max.x - half, area.min.x + half));
    const float ceiling =
        anchor.y < 0.5f ? std::min(size.y * std::clamp(ceilingFraction, 0.0f, 1.0f), area.max.y) : area.max.y;
    centre.y = std::clamp(centre.y, area.min.y + half, std::max(ceiling - half, area.min.y + half));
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
    // With anchors and placement point at the parent's bottom left, the position is measured from
    // the frame's local minimum. Taking min and abs gives a proper corner and size even if the
    // conversion swaps the corners' order.
    rect.anchoredPosition = glm::min(a, b) - frame.local.min;
    rect.sizeOffset = glm::abs(b - a);
}

}  // namespace rv
