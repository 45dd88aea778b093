#pragma once
#include "engine/ui/LayoutGroup.h"

namespace rv {

// Children in a row or a column, `spacing` apart. With childControlWidth or
// childControlHeight the group sets the children's sizes from their layout
// sizes (min, preferred, then a share of the room left by flexibility);
// without, children keep their own sizes and are only placed. Force-expand
// counts every child as at least flexible 1.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

    void CalculateLayoutInput(Axis axis, std::span<const LayoutChild> children, const Rect& ownRect) override;
    void SetLayout(Axis axis, std::span<const LayoutChild> children, const Rect& ownRect) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : m_vertical(vertical) {}

private:
    bool Controls(Axis axis) const {
        return axis == Axis::Horizontal ? childControlWidth : childControlHeight;
    }
    bool Expands(Axis axis) const {
        return axis == Axis::Horizontal ? childForceExpandWidth : childForceExpandHeight;
    }
    LayoutSizes ChildSizes(const LayoutChild& child, Axis axis) const;
    bool m_vertical;
};

}  // namespace rv
