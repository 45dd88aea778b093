#pragma once
#include <glm/vec2.hpp>

#include "engine/runtime/Component.h"
#include "engine/ui/Rect.h"

namespace rv {

enum class Axis { Horizontal = 0, Vertical = 1 };
enum class RectEdge { Left, Right, Top, Bottom };

// The layout rectangle of a widget, placed inside its parent's rectangle.
// Anchors are fractions of the parent rectangle (0,0 bottom left, 1,1 top
// right); where both anchors of an axis agree the widget has a fixed size on
// it, where they differ it stretches with the parent. The placementPoint is a fraction
// of the widget's own rectangle: the point anchoredPosition places (relative
// to the anchors' reference point) and the point it scales about.
//
//   size        = parentSize * (anchorTopRight - anchorBottomLeft) + sizeOffset
//   placementPoint point = parentMin + parentSize * lerp(anchorBottomLeft, anchorTopRight, placementPoint) +
//   anchoredPosition
//
// Values are in the canvas's units (the reference resolution of a scaled
// canvas), not screen pixels. An object under a canvas without a
// WidgetRect simply takes its parent's rectangle. The object's localScale
// (x, y) scales the widget and everything below it about the placementPoint.
class WidgetRect : public Component {
  public:
    glm::vec2 anchorBottomLeft{0.5f};
    glm::vec2 anchorTopRight{0.5f};
    glm::vec2 placementPoint{0.5f};
    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 sizeOffset{100.0f, 100.0f};

    // This rectangle inside a parent rectangle, both in the parent's units.
    Rect RectIn(const Rect& parentRect) const;

    // Resolved through the hierarchy and the canvas, in screen pixels (a
    // world-space canvas gives canvas units). Works on switched-off objects too.
    Rect ScreenRect() const;
    // This rectangle and its parent's, in the parent's units.
    Rect LocalRect() const;
    Rect ParentRect() const;
    glm::vec2 Size() const { return LocalRect().Size(); }

    // Helpers in the parent's units.
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    // Fills the parent, less the given insets.
    void Stretch(float left = 0.0f, float right = 0.0f, float top = 0.0f, float bottom = 0.0f);
    // Keeps the anchors and sets the size along one axis.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one parent edge and places the widget `inset` from it with the
    // given size along that axis; what layout groups do to their children.
    void SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);
};

// Adds a WidgetRect to the object unless it has one.
WidgetRect& EnsureWidgetRect(SceneObject& object);

}  // namespace rv
