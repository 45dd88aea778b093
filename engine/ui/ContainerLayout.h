#pragma once
#include <glm/vec2.hpp>
#include <span>

#include "engine/runtime/Component.h"
#include "engine/ui/Align.h"
#include "engine/ui/Rect.h"
#include "engine/ui/WidgetRect.h"

namespace rv {

struct Padding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;

    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }
};

// The layout sizes of a widget along one axis.
struct LayoutSizes {
    float min = 0.0f;
    float preferred = 0.0f;
    float flexible = 0.0f;
};

// One child as a layout group sees it.
struct LayoutChild {
    WidgetRect* rect = nullptr;
    LayoutSizes sizes[2];  // its own layout sizes, per Axis
    glm::vec2 size{0.0f};  // its current size
};

// Places the switched-on children of its object (those with a WidgetRect
// and without SizeHints::outsideLayout) inside its rectangle less the
// padding. Layout runs in the TweensAndLayout phase, widths first, then
// heights, each in two sweeps: sizes from the leaves up, then placement
// from the root down. Children are anchored to the top left corner.
class ContainerLayout : public Component {
  public:
    Padding padding;
    Align childAlign = Align::TopLeft;

    // This group's own layout sizes along an axis, from the last layout.
    LayoutSizes Sizes(Axis axis) const { return m_sizes[static_cast<int>(axis)]; }

    // The two sweeps, called by the layout pass.
    virtual void MeasureChildren(Axis axis, std::span<const LayoutChild> children, const Rect& ownRect) = 0;
    virtual void ArrangeChildren(Axis axis, std::span<const LayoutChild> children, const Rect& ownRect) = 0;

  protected:
    void SetSizes(Axis axis, LayoutSizes sizes) { m_sizes[static_cast<int>(axis)] = sizes; }
    // Where content of `required` size (padding excluded) starts along an
    // axis, measured from the left or the top edge, by childAlign.
    float StartOffset(Axis axis, float required, const Rect& ownRect) const;
    // 0 at the left or top, 1 at the right or bottom.
    float AlignmentOnAxis(Axis axis) const;
    // Places a child `position` from the left or the top edge.
    static void PlaceChild(WidgetRect& child, Axis axis, float position, float size);

  private:
    LayoutSizes m_sizes[2];
};

}  // namespace rv
