/*
 * Turns childAlign and the padding into distances from the left or top edge, ready for PlaceChild.
 */
#include "engine/ui/ContainerLayout.h"

namespace rv {

float ContainerLayout::AlignmentOnAxis(Axis axis) const {
    if (axis == Axis::Horizontal) return HorizontalFraction(childAlign);
    return 1.0f - VerticalFraction(childAlign);  // measured from the top
}

float ContainerLayout::StartOffset(Axis axis, float required, const Rect& ownRect) const {
    const bool h = axis == Axis::Horizontal;
    const float withPadding = required + (h ? padding.Horizontal() : padding.Vertical());
    // Negative when the content is too big, so centred content overhangs both sides: 140 in a
    // width of 100 without padding starts at -20.
    const float surplus = ownRect.Size()[h ? 0 : 1] - withPadding;
    return (h ? padding.left : padding.top) + surplus * AlignmentOnAxis(axis);
}

void ContainerLayout::PlaceChild(WidgetRect& child, Axis axis, float position, float size) {
    child.SetInsetAndSizeFromParentEdge(axis == Axis::Horizontal ? RectEdge::Left : RectEdge::Top, position,
                                        size);
}

}  // namespace rv
