#pragma once
#include <cstdint>
#include <glm/vec2.hpp>

#include "engine/runtime/Component.h"
#include "engine/ui/Rect.h"

namespace rv {

struct ScreenInfo;

enum class CanvasRenderMode {
    ScreenSpace,  // drawn over the 3D view, takes pointer events
    WorldSpace,   // a panel in the world (name plates, health bars); drawn only
};

enum class CanvasScaleMode {
    FixedPixels,    // one canvas unit = scaleFactor pixels
    FitDesignSize,  // the reference resolution stretched to the screen
    FixedDpi,       // one canvas unit = one pixel at referenceDpi
    // The reference resolution shown whole at the scale of the tighter side:
    // the canvas is never smaller than designSize, and the longer side of a
    // wider or taller screen gets more units for anchored widgets to spread in.
    FitWhole,
};

// The root of a widget tree. Everything below it is laid out in canvas units
// and drawn after the canvases of lower sortOrder; among equal orders, the
// canvas enabled first is drawn first. A Canvas below another one is just a
// part of the outer tree.
class Canvas : public Component {
  public:
    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpace;
    CanvasScaleMode scaleMode = CanvasScaleMode::FitDesignSize;
    glm::vec2 designSize{1280.0f, 720.0f};
    // 0 fits the width, 1 the height; between them the scale is blended in
    // log space, so 0.5 treats a wider and a taller screen alike.
    float widthHeightBalance = 0.5f;
    float scaleFactor = 1.0f;     // FixedPixels
    float referenceDpi = 160.0f;  // FixedDpi
    int sortOrder = 0;

    // World space: the canvas rectangle is its WidgetRect's sizeOffset
    // around its placementPoint, and one canvas unit is worldScale metres at the
    // object's transform; faceCamera asks the renderer to billboard it.
    float worldScale = 0.01f;
    bool faceCamera = true;

    // Pixels per canvas unit on a screen of this size and density.
    float ScaleFactorFor(glm::vec2 screenPixels, float dpi) const;
    // The same for the part of the screen its notch leaves (ScreenInfo's
    // safeInsets), so that the design size fits there.
    float ScaleFactorFor(const ScreenInfo& screen) const;
    // The canvas's own rectangle in canvas units.
    Rect CanvasRect(glm::vec2 screenPixels, float dpi) const;
    Rect CanvasRect(const ScreenInfo& screen) const;

    bool IsScreenSpace() const { return renderMode == CanvasRenderMode::ScreenSpace; }
    uint64_t RegistrationOrder() const { return m_registrationOrder; }

    void OnEnabled() override;
    void OnDisabled() override;

  private:
    friend class UISystem;
    uint64_t m_registrationOrder = 0;  // set once, so re-enabling keeps the place
};

}  // namespace rv
