/*
 * Turns a screen's size and density into a canvas scale, and that scale into the canvas's
 * rectangle in canvas units. The ScreenInfo overloads take off the safe insets, then rely on the
 * pixel-and-dpi overload, which holds the rules for each scale mode. While enabled, the canvas is
 * registered with the world's UISystem, if there is one.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/World.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/WidgetFrame.h"
#include "engine/ui/WidgetRect.h"

namespace rv {

namespace {
// NaN fails the comparison, so isfinite only has infinity left to reject.
bool Positive(float v) {
    return v > 0.0f && std::isfinite(v);
}
}  // namespace

float Canvas::ScaleFactorFor(glm::vec2 screenPixels, float dpi) const {
    float factor = 1.0f;
    switch (scaleMode) {
        case CanvasScaleMode::FixedPixels:
            factor = scaleFactor;
            break;
        case CanvasScaleMode::FixedDpi:
            if (Positive(dpi) && Positive(referenceDpi)) factor = dpi / referenceDpi;
            break;
        case CanvasScaleMode::FitDesignSize:
            if (Positive(screenPixels.x) && Positive(screenPixels.y) && Positive(designSize.x) &&
                Positive(designSize.y)) {
                const float logWidth = std::log2(screenPixels.x / designSize.x);
                const float logHeight = std::log2(screenPixels.y / designSize.y);
                const float match =
                    std::isfinite(widthHeightBalance) ? std::clamp(widthHeightBalance, 0.0f, 1.0f) : 0.5f;
                // Blends the exponents: a 2560x720 screen with a 1280x720 design gives logs 1 and
                // 0, so a balance of 0.5 yields 2^0.5, about 1.41.
                factor = std::exp2(logWidth + (logHeight - logWidth) * match);
            }
            break;
        case CanvasScaleMode::FitWhole:
            if (Positive(screenPixels.x) && Positive(screenPixels.y) && Positive(designSize.x) &&
                Positive(designSize.y))
                factor = std::min(screenPixels.x / designSize.x, screenPixels.y / designSize.y);
            break;
    }
    // Also catches a bad scaleFactor, so CanvasRect can divide by the result.
    return Positive(factor) ? factor : 1.0f;
}

float Canvas::ScaleFactorFor(const ScreenInfo& screen) const {
    const glm::vec4 in = glm::max(screen.safeInsets, glm::vec4(0.0f));
    const glm::vec2 safe = screen.size - glm::vec2(in.x + in.z, in.y + in.w);
    // Insets that use up a whole side are ignored in favour of the full screen.
    return ScaleFactorFor(safe.x > 0.0f && safe.y > 0.0f ? safe : screen.size, screen.dpi);
}

Rect Canvas::CanvasRect(const ScreenInfo& screen) const {
    if (!IsScreenSpace()) return CanvasRect(screen.size, screen.dpi);
    // The full screen is divided by the scale fitted to the safe part, so the rectangle also
    // covers the inset margins.
    return {glm::vec2(0.0f), glm::max(screen.size, glm::vec2(0.0f)) / ScaleFactorFor(screen)};
}

Rect Canvas::CanvasRect(glm::vec2 screenPixels, float dpi) const {
    if (IsScreenSpace())
        return {glm::vec2(0.0f), glm::max(screenPixels, glm::vec2(0.0f)) / ScaleFactorFor(screenPixels, dpi)};
    const WidgetRect* rect = Get<WidgetRect>();
    const glm::vec2 size = rect ? rect->sizeOffset : designSize;
    const glm::vec2 placementPoint = rect ? rect->placementPoint : glm::vec2(0.5f);
    // Puts the placement point at the origin: size 200x100 with point (0.5, 0) runs from (-100, 0)
    // to (100, 100).
    return {-size * placementPoint, size * (1.0f - placementPoint)};
}

void Canvas::OnEnabled() {
    if (auto* ui = GetWorld().GetSubsystem<UISystem>()) ui->RegisterCanvas(*this);
}

void Canvas::OnDisabled() {
    if (auto* ui = GetWorld().GetSubsystem<UISystem>()) ui->UnregisterCanvas(*this);
}

}  // namespace rv
