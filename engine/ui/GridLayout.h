#pragma once
#include <glm/vec2.hpp>

#include "engine/ui/ContainerLayout.h"

namespace rv {

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

// Children in cells of one size, filled row by row from the top left. With a
// flexible constraint as many columns as fit the width; otherwise the fixed
// number of columns or rows (at least 1).
class GridLayout : public ContainerLayout {
  public:
    glm::vec2 cellSize{100.0f, 100.0f};
    glm::vec2 spacing{0.0f};
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    void MeasureChildren(Axis axis, std::span<const LayoutChild> children, const Rect& ownRect) override;
    void ArrangeChildren(Axis axis, std::span<const LayoutChild> children, const Rect& ownRect) override;

  private:
    int ColumnsFitting(float width) const;
    int Count() const { return constraintCount < 1 ? 1 : constraintCount; }
};

}  // namespace rv
