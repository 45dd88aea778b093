#pragma once
#include "engine/runtime/Component.h"

namespace rv {
class UiPainter;
}

namespace game {

// The Showcase's screen layer: HUD counters, a health bar and a radial
// power gauge, rows of flags and avatars, text at several sizes, and the
// crosshair. Drawn through the renderer's UI pass on a 1280 x 720 canvas
// scaled to the screen.
class ShowcaseOverlay : public rv::Component {
public:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Draw(rv::UiPainter& painter);
    int m_drawer = 0;
};

}  // namespace game
