/*
 * Lays children out in a row or column, one axis at a time. Measuring adds the children up along
 * the main axis, takes the largest across it, and stores the result with SetSizes. Arranging reads
 * that total back through Sizes, so measuring has to come first for the same axis and children.
 * Both take each child's numbers from ChildSizes, which keeps the stored total and the slots
 * handed out in agreement.
 */
#include "engine/ui/BoxLayout.h"

#include <algorithm>

namespace rv {

LayoutSizes BoxLayout::ChildSizes(const LayoutChild& child, Axis axis) const {
    const int a = static_cast<int>(axis);
    LayoutSizes s;
    if (Controls(axis)) {
        s = child.sizes[a];
    } else {
        // Min and preferred both equal the current size, so a child the group doesn't control has
        // no range to shrink through.
        s.min = child.size[a];
        s.preferred = s.min;
        s.flexible = 0.0f;
    }
    // This also applies to uncontrolled children: their slot then grows while they keep their own
    // size inside it.
    if (Expands(axis)) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

void BoxLayout::MeasureChildren(Axis axis, std::span<const LayoutChild> children, const Rect&) {
    const float pad = axis == Axis::Horizontal ? padding.Horizontal() : padding.Vertical();
    const bool mainAxis = (axis == Axis::Vertical) == m_vertical;
    LayoutSizes total{pad, pad, 0.0f};
    for (const LayoutChild& child : children) {
        const LayoutSizes s = ChildSizes(child, axis);
        if (mainAxis) {
            total.min += s.min + spacing;
            total.preferred += s.preferred + spacing;
            total.flexible += s.flexible;
        } else {
            total.min = std::max(total.min, s.min + pad);
            total.preferred = std::max(total.preferred, s.preferred + pad);
            total.flexible = std::max(total.flexible, s.flexible);
        }
    }
    // The loop adds one spacing per child, but n children have only n - 1 gaps: three of 50 with
    // spacing 10 come to 180, then 170.
    if (mainAxis && !children.empty()) {
        total.min -= spacing;
        total.preferred -= spacing;
    }
    // Arranging divides by preferred minus min, which must not be negative.
    total.preferred = std::max(total.preferred, total.min);
    SetSizes(axis, total);
}

void BoxLayout::ArrangeChildren(Axis axis, std::span<const LayoutChild> children, const Rect& ownRect) {
    const int a = static_cast<int>(axis);
    const float size = ownRect.Size()[a];
    const bool mainAxis = (axis == Axis::Vertical) == m_vertical;
    const float pad = axis == Axis::Horizontal ? padding.Horizontal() : padding.Vertical();
    const float alignment = AlignmentOnAxis(axis);

    if (!mainAxis) {
        const float inner = size - pad;
        for (const LayoutChild& child : children) {
            const LayoutSizes s = ChildSizes(child, axis);
            // As much of the room as the child's sizes allow: up to all of it
            // when flexible, else up to its preferred size.
            const float space =
                std::clamp(inner, s.min, std::max(s.min, s.flexible > 0.0f ? size : s.preferred));
            const float start = StartOffset(axis, space, ownRect);
            if (Controls(axis))
                PlaceChild(*child.rect, axis, start, space);
            else
                PlaceChild(*child.rect, axis, start + (space - child.size[a]) * alignment, child.size[a]);
        }
        return;
    }

    const LayoutSizes total = Sizes(axis);
    float position = axis == Axis::Horizontal ? padding.left : padding.top;
    float perFlexible = 0.0f;
    const float surplus = size - total.preferred;
    if (surplus > 0.0f) {
        // Nothing can take up the surplus, so the whole block is aligned instead. StartOffset adds
        // the padding itself, hence the subtraction. Otherwise a surplus of 100 over flexible 1
        // and 3 gives 25 per unit, so 25 and 75.
        if (total.flexible == 0.0f)
            position = StartOffset(axis, total.preferred - pad, ownRect);
        else
            perFlexible = surplus / total.flexible;
    }
    // Short of room, every child gives up the same share of its way from
    // preferred down to min.
    float towardsPreferred = 1.0f;
    // Equal sizes would divide by zero. With min 100, preferred 200 and 150 available, the factor
    // is 0.5; with a surplus it clamps to 1.
    if (total.min != total.preferred)
        towardsPreferred = std::clamp((size - total.min) / (total.preferred - total.min), 0.0f, 1.0f);
    for (const LayoutChild& child : children) {
        const LayoutSizes s = ChildSizes(child, axis);
        const float childSize = s.min + (s.preferred - s.min) * towardsPreferred + s.flexible * perFlexible;
        if (Controls(axis))
            PlaceChild(*child.rect, axis, position, childSize);
        else
            PlaceChild(*child.rect, axis, position + (childSize - child.size[a]) * alignment, child.size[a]);
        // Advances by the slot, not by the child's own size, so a child smaller than its slot
        // doesn't pull the next one closer.
        position += childSize + spacing;
    }
}

}  // namespace rv
