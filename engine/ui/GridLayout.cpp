#include "engine/ui/GridLayout.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace rv {

namespace {
int CeilDiv(int a, int b) {
    return b > 0 ? (a + b - 1) / b : a;
}
}  // namespace

int GridLayout::ColumnsFitting(float width) const {
    const float step = cellSize.x + spacing.x;
    if (!(step > 0.0f)) return INT_MAX;
    const float fit = std::floor((width - padding.Horizontal() + spacing.x + 0.001f) / step);
    return fit >= static_cast<float>(INT_MAX) ? INT_MAX : std::max(1, static_cast<int>(fit));
}

void GridLayout::MeasureChildren(Axis axis, std::span<const LayoutChild> children, const Rect& ownRect) {
    const int count = static_cast<int>(children.size());
    if (axis == Axis::Horizontal) {
        int minColumns = 1;
        int preferredColumns = 1;
        if (constraint == GridConstraint::FixedColumnCount) {
            minColumns = preferredColumns = Count();
        } else if (constraint == GridConstraint::FixedRowCount) {
            minColumns = preferredColumns = CeilDiv(count, Count());
        } else {
            preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
        }
        const auto width = [&](int columns) {
            return padding.Horizontal() + (cellSize.x + spacing.x) * static_cast<float>(columns) - spacing.x;
        };
        SetSizes(axis, {width(minColumns), std::max(width(minColumns), width(preferredColumns)), 0.0f});
        return;
    }
    int rows;
    if (constraint == GridConstraint::FixedColumnCount)
        rows = CeilDiv(count, Count());
    else if (constraint == GridConstraint::FixedRowCount)
        rows = Count();
    else
        rows = CeilDiv(count, std::min(ColumnsFitting(ownRect.Width()), std::max(1, count)));
    const float height = padding.Vertical() + (cellSize.y + spacing.y) * static_cast<float>(rows) - spacing.y;
    SetSizes(axis, {height, height, 0.0f});
}

void GridLayout::ArrangeChildren(Axis axis, std::span<const LayoutChild> children, const Rect& ownRect) {
    const int count = static_cast<int>(children.size());
    if (count == 0) return;
    int columns = 1;
    int rows = 1;
    if (constraint == GridConstraint::FixedColumnCount) {
        columns = Count();
        rows = CeilDiv(count, columns);
    } else if (constraint == GridConstraint::FixedRowCount) {
        rows = Count();
        columns = CeilDiv(count, rows);
    } else {
        columns = ColumnsFitting(ownRect.Width());
        const float step = cellSize.y + spacing.y;
        rows = step > 0.0f
                   ? std::max(1, static_cast<int>(std::floor(
                                     (ownRect.Height() - padding.Vertical() + spacing.y + 0.001f) / step)))
                   : INT_MAX;
    }
    columns = std::clamp(columns, 1, count);
    rows = std::clamp(rows, 1, CeilDiv(count, columns));
    const bool h = axis == Axis::Horizontal;
    const int cells = h ? columns : rows;
    const float cell = h ? cellSize.x : cellSize.y;
    const float gap = h ? spacing.x : spacing.y;
    const float start =
        StartOffset(axis, cell * static_cast<float>(cells) + gap * static_cast<float>(cells - 1), ownRect);
    for (int i = 0; i < count; ++i) {
        const int index = h ? i % columns : i / columns;
        PlaceChild(*children[static_cast<size_t>(i)].rect, axis,
                   start + (cell + gap) * static_cast<float>(index), cell);
    }
}

}  // namespace rv
