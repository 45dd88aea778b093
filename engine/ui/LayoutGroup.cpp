/*
 * Turns alignment and padding into the offset where a group's children start, and writes one
 * child's inset and size along an axis.
 */
#include "engine/ui/LayoutGroup.h"

namespace rv {

float LayoutGroup::AlignmentOnAxis(Axis axis) const {
    if (axis == Axis::Horizontal) return HorizontalFraction(childAlignment);
    return 1.0f - VerticalFraction(childAlignment);  // measured from the top
}

float LayoutGroup::StartOffset(Axis axis, float required, const Rect& ownRect) const {
    const bool h = axis == Axis::Horizontal;
    const float withPadding = required + (h ? padding.Horizontal() : padding.Vertical());
    // Goes negative when the children overflow. With width 100, padding 10 each side and 60
    // required, 20 is left; a fraction of 0.5 starts them at 20.
    const float surplus = ownRect.Size()[h ? 0 : 1] - withPadding;
    return (h ? padding.left : padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::PlaceChild(RectTransform& child, Axis axis, float position, float size) {
    child.SetInsetAndSizeFromParentEdge(axis == Axis::Horizontal ? RectEdge::Left : RectEdge::Top, position,
                                        size);
}

}  // namespace rv
