#pragma once
#include "engine/ui/ContainerLayout.h"

namespace rv {

// Children in a row or a column, `spacing` apart. With sizeChildWidth or
// sizeChildHeight the group sets the children's sizes from their layout
// sizes (min, preferred, then a share of the room left by flexibility);
// without, children keep their own sizes and are only placed. Force-expand
// counts every child as at least flexible 1.
class BoxLayout : public ContainerLayout {
  public:
    float spacing = 0.0f;
    bool sizeChildWidth = false;
    bool sizeChildHeight = false;
    bool expandChildWidth = false;
    bool expandChildHeight = false;

    void MeasureChildren(Axis axis, std::span<const LayoutChild> children, const Rect& ownRect) override;
    void ArrangeChildren(Axis axis, std::span<const LayoutChild> children, const Rect& ownRect) override;

  protected:
    explicit BoxLayout(bool vertical) : m_vertical(vertical) {}

  private:
    bool Controls(Axis axis) const { return axis == Axis::Horizontal ? sizeChildWidth : sizeChildHeight; }
    bool Expands(Axis axis) const { return axis == Axis::Horizontal ? expandChildWidth : expandChildHeight; }
    LayoutSizes ChildSizes(const LayoutChild& child, Axis axis) const;
    bool m_vertical;
};

}  // namespace rv
