/*
 * Lays out children in equal cells. Measuring turns the child count into columns or rows and
 * reports the space they take; arranging works out its counts again, settles the cell size and
 * places each child by its index. Measuring heights with a flexible constraint counts columns from
 * ownRect's width, so widths must be settled first. Measuring uses cellSize as set, and shrinking
 * happens only when arranging.
 */
#include "engine/ui/GridLayout.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace rv {

namespace {
// Rounds up, so 7 children in 3 columns take 3 rows. The sum would overflow for b near INT_MAX, so
// callers cut an unlimited column count to the child count first.
int CeilDiv(int a, int b) {
    return b > 0 ? (a + b - 1) / b : a;
}
}  // namespace

int GridLayout::ColumnsFitting(float width) const {
    const float step = cellSize.x + spacing.x;
    if (!(step > 0.0f)) return INT_MAX;
    // n columns have n - 1 gaps, so one spacing is added before dividing: 320 wide with cells of
    // 100 and gaps of 10 gives 330 / 110 = 3. The 0.001 absorbs rounding error in an exact fit.
    const float fit = std::floor((width - padding.Horizontal() + spacing.x + 0.001f) / step);
    return fit >= static_cast<float>(INT_MAX) ? INT_MAX : std::max(1, static_cast<int>(fit));
}

GridLayout::Cells GridLayout::FlexibleCells(int count, const Rect& ownRect) const {
    const int natural = std::clamp(ColumnsFitting(ownRect.Width()), 1, std::max(1, count));
    const float height = ownRect.Height() - padding.Vertical();
    const auto tall = [&](glm::vec2 cell, int columns) {
        const int rows = CeilDiv(count, columns);
        return cell.y * static_cast<float>(rows) + spacing.y * static_cast<float>(rows - 1);
    };
    if (!shrinkToFit || count <= 0 || tall(cellSize, natural) <= height + 0.001f) return {cellSize, natural};
    const float width = ownRect.Width() - padding.Horizontal();
    Cells best{cellSize, natural};
    float bestScale = 0.0f;
    // Gaps keep their size and only the cells scale. Four 100 x 100 cells without gaps in 200 x
    // 100 reach 0.5 with 4, 3 or 2 columns, and the strict comparison keeps the first, 4. If no
    // scale is above 0, the unshrunk cells stay.
    for (int columns = count; columns >= 1; --columns) {
        const int rows = CeilDiv(count, columns);
        const float across = (width - spacing.x * static_cast<float>(columns - 1)) /
                             (cellSize.x * static_cast<float>(columns));
        const float down =
            (height - spacing.y * static_cast<float>(rows - 1)) / (cellSize.y * static_cast<float>(rows));
        const float scale = std::min({across, down, 1.0f});
        if (scale > bestScale) {
            bestScale = scale;
            best = {cellSize * scale, columns};
        }
    }
    return best;
}

void GridLayout::MeasureChildren(Axis axis, std::span<const LayoutChild> children, const Rect& ownRect) {
    const int count = static_cast<int>(children.size());
    if (axis == Axis::Horizontal) {
        int minColumns = 1;
        int preferredColumns = 1;
        if (constraint == GridConstraint::FixedColumns) {
            minColumns = preferredColumns = Count();
        } else if (constraint == GridConstraint::FixedRows) {
            minColumns = preferredColumns = CeilDiv(count, Count());
        } else {
            preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
        }
        const auto width = [&](int columns) {
            return padding.Horizontal() + (cellSize.x + spacing.x) * static_cast<float>(columns) - spacing.x;
        };
        // A flexible grid without children prefers 0 columns, so the max keeps its preferred width
        // from falling below the minimum.
        SetSizes(axis, {width(minColumns), std::max(width(minColumns), width(preferredColumns)), 0.0f});
        return;
    }
    int rows;
    if (constraint == GridConstraint::FixedColumns)
        rows = CeilDiv(count, Count());
    else if (constraint == GridConstraint::FixedRows)
        rows = Count();
    else
        rows = CeilDiv(count, std::min(ColumnsFitting(ownRect.Width()), std::max(1, count)));
    const float height = padding.Vertical() + (cellSize.y + spacing.y) * static_cast<float>(rows) - spacing.y;
    SetSizes(axis, {height, height, 0.0f});
}

void GridLayout::ArrangeChildren(Axis axis, std::span<const LayoutChild> children, const Rect& ownRect) {
    const int count = static_cast<int>(children.size());
    // Also keeps the clamps below from getting an upper bound of 0 under their lower bound of 1.
    if (count == 0) return;
    int columns = 1;
    int rows = 1;
    if (constraint == GridConstraint::FixedColumns) {
        columns = Count();
        rows = CeilDiv(count, columns);
    } else if (constraint == GridConstraint::FixedRows) {
        rows = Count();
        columns = CeilDiv(count, rows);
    }
    glm::vec2 size = cellSize;
    if (constraint == GridConstraint::Flexible) {
        const Cells fitted = FlexibleCells(count, ownRect);
        size = fitted.size;
        columns = fitted.columns;
        const float step = size.y + spacing.y;
        rows = step > 0.0f
                   ? std::max(1, static_cast<int>(std::floor(
                                     (ownRect.Height() - padding.Vertical() + spacing.y + 0.001f) / step)))
                   : INT_MAX;
    }
    columns = std::clamp(columns, 1, count);
    // Rows matter only for the start offset: 5 children with 4 fixed rows make 2 columns and 3
    // used rows. A flexible grid taller than its rectangle counts just the rows that fit, and the
    // others run on past them.
    rows = std::clamp(rows, 1, CeilDiv(count, columns));
    const bool h = axis == Axis::Horizontal;
    const int cells = h ? columns : rows;
    const float cell = h ? size.x : size.y;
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
