#pragma once
#include <vector>

#include "engine/render/FrameScene.h"
#include "engine/render/UiPainter.h"

namespace rv {

class Text;
class UISystem;
struct CanvasLayer;
struct WidgetNode;

// Draws the widget trees of engine/ui: every Image (simple, nine-sliced or
// filled, by picture name) and Text of each canvas the UISystem resolves, in
// its draw order, with the opacity groups' opacity and the clip areas' clips.
// World-space canvases (name plates over characters) face the camera: they
// are placed through the main camera, scaled with distance, and drawn
// before the screen-space canvases, farthest first.
class WidgetDrawer {
  public:
    void DrawWorldCanvases(UISystem& ui, const FrameScene& scene, UiPainter& painter);
    void DrawScreenCanvases(UISystem& ui, UiPainter& painter);
    // Widgets drawn in the last frame (a widget is one Image or Text).
    int WidgetsDrawn() const { return m_drawn; }
    void ResetCount() { m_drawn = 0; }

  private:
    // `toScreen` maps a node's rectangle to a top-down pixel rectangle; `k`
    // is the extra scale of world-space canvases (1 on screen).
    template <class ToScreen>
    void DrawLayer(const CanvasLayer& layer, UiPainter& painter, ToScreen toScreen, float k);
    void DrawNode(const WidgetNode& node, glm::vec4 rect, float k, UiPainter& painter);
    // The text's style at the player's text scale, as large as its box allows.
    TextStyle FittedStyle(const Text& text, glm::vec4 rect, float scale, UiPainter& painter) const;

    struct Placed {
        const CanvasLayer* layer;
        glm::vec3 screen;  // placementPoint in pixels, z distance
        float pixelsPerUnit;
    };
    std::vector<Placed> m_placed;
    int m_drawn = 0;
    float m_textScale = 1.0f;  // the UISystem's, for this frame
};

}  // namespace rv
