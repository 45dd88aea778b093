#pragma once
#include <glm/vec2.hpp>

#include "engine/ui/ContainerLayout.h"

namespace rv {

enum class GridConstraint { Flexible, FixedColumns, FixedRows };

// Children in cells of one size, filled row by row from the top left. With a
// flexible constraint as many columns as fit the width; otherwise the fixed
// number of columns or rows (at least 1).
class GridLayout : public ContainerLayout {
  public:
    glm::vec2 cellSize{100.0f, 100.0f};
    glm::vec2 spacing{0.0f};
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;
    // Flexible only: when the children would run past the bottom, the cells
    // shrink (keeping cellSize's shape) and the columns are chosen so that
    // every child fits, as large as it can be.
    bool shrinkToFit = false;

    void MeasureChildren(Axis axis, std::span<const LayoutChild> children, const Rect& ownRect) override;
    void ArrangeChildren(Axis axis, std::span<const LayoutChild> children, const Rect& ownRect) override;

  private:
    struct Cells {
        glm::vec2 size;
        int columns;
    };
    int ColumnsFitting(float width) const;
    // The cells and columns a flexible grid arranges `count` children in.
    Cells FlexibleCells(int count, const Rect& ownRect) const;
    int Count() const { return constraintCount < 1 ? 1 : constraintCount; }
};

}  // namespace rv
