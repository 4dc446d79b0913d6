// Places children in a grid of equal cells, filled row by row or column by column.
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// The setters store the value and call SetDirty even if nothing changed, so callers that set
// values repeatedly should compare first.
class GridLayoutGroup : public LayoutGroup {
    ENGINE_COMPONENT(GridLayoutGroup)
public:
    // The numbers matter: SetCellsAlongAxis takes the right side from value % 2 and the lower side
    // from value / 2.
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    // Direction in which a line fills before the next begins: Horizontal completes a row first.
    enum class Axis { Horizontal = 0, Vertical = 1 };
    // Flexible derives the cell counts from the rectangle; the other two fix one count and compute
    // the other from the number of children.
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Vector2 CellSize() const { return cellSize_; }
    void SetCellSize(Vector2 v) {
        cellSize_ = v;
        SetDirty();
    }
    Vector2 Spacing() const { return spacing_; }
    void SetSpacing(Vector2 v) {
        spacing_ = v;
        SetDirty();
    }
    Corner StartCorner() const { return startCorner_; }
    void SetStartCorner(Corner c) {
        startCorner_ = c;
        SetDirty();
    }
    Axis StartAxis() const { return startAxis_; }
    void SetStartAxis(Axis a) {
        startAxis_ = a;
        SetDirty();
    }
    Constraint GetConstraint() const { return constraint_; }
    void SetConstraint(Constraint c) {
        constraint_ = c;
        SetDirty();
    }
    int ConstraintCount() const { return constraintCount_; }
    void SetConstraintCount(int n) {
        // At least 1, because the count is used as a divisor.
        constraintCount_ = n < 1 ? 1 : n;
        SetDirty();
    }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

private:
    void SetCellsAlongAxis(int axis);

    Vector2 cellSize_{100, 100};
    Vector2 spacing_{0, 0};
    Corner startCorner_ = Corner::UpperLeft;
    Axis startAxis_ = Axis::Horizontal;
    Constraint constraint_ = Constraint::Flexible;
    // Has no effect while the constraint is Flexible.
    int constraintCount_ = 2;
};

}  // namespace engine
