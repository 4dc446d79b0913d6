/*
 * Works out how many columns and rows a grid of equal cells needs, reports that as layout input,
 * then sizes and places the children. The passes depend on each other: the vertical input reads
 * the width of the rectangle, so the width must be settled before it. SetCellsAlongAxis only sizes
 * on axis 0 and places on both axes on axis 1.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int count = static_cast<int>(rectChildren_.size());
    int minColumns = 0, preferredColumns = 0;
    if (constraint_ == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
        // Rounds up to whole columns, with a small allowance against float error. With 3 rows, 7
        // children need 3 columns and 6 need 2.
        minColumns = preferredColumns =
            static_cast<int>(std::ceil(count / static_cast<float>(constraintCount_) - 0.001f));
    } else {
        // A flexible grid can shrink to one column but prefers a near-square shape: 10 children
        // have a root of about 3.16, so 4 columns.
        minColumns = 1;
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    float h = static_cast<float>(padding_.Horizontal());
    // n cells have n - 1 gaps, hence the spacing taken off at the end. Three columns of 100 with
    // spacing 10 and padding 20 need 20 + 330 - 10 = 340.
    SetLayoutInputForAxis(h + (cellSize_.x + spacing_.x) * minColumns - spacing_.x,
                          h + (cellSize_.x + spacing_.x) * preferredColumns - spacing_.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int count = static_cast<int>(rectChildren_.size());
    int minRows = 0;
    if (constraint_ == Constraint::FixedColumnCount) {
        minRows =
            static_cast<int>(std::ceil(count / static_cast<float>(constraintCount_) - 0.001f));
    } else if (constraint_ == Constraint::FixedRowCount) {
        minRows = constraintCount_;
    } else {
        float width = GetRectTransform()->GetRect().width;
        // Adding one spacing to the width makes up for the last cell, which has no gap after it.
        // Width 320 without padding, cells of 100 and spacing 10 give 330 / 110 = 3 columns; the
        // 0.001 keeps rounding from turning that into 2.
        int cellCountX = std::max(
            1, static_cast<int>(std::floor((width - padding_.Horizontal() + spacing_.x + 0.001f) /
                                           (cellSize_.x + spacing_.x))));
        minRows = static_cast<int>(std::ceil(count / static_cast<float>(cellCountX)));
    }
    float minSpace = padding_.Vertical() + (cellSize_.y + spacing_.y) * minRows - spacing_.y;
    SetLayoutInputForAxis(minSpace, minSpace, -1, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    int count = static_cast<int>(rectChildren_.size());
    if (axis == 0) {
        // Sizes first; positions come with the vertical pass, once both sizes are known.
        for (RectTransform* child : rectChildren_) {
            tracker_.Add(this, child,
                         DrivenTransformProperties::Anchors |
                             DrivenTransformProperties::AnchoredPosition |
                             DrivenTransformProperties::SizeDelta);
            // Both anchors sit in one point, so the size delta is the full cell size and does not
            // stretch with the parent.
            child->SetAnchors({0, 1}, {0, 1});
            child->SetSizeDelta(cellSize_);
        }
        return;
    }
    Rect r = GetRectTransform()->GetRect();
    int cellCountX = 1, cellCountY = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        cellCountX = constraintCount_;
        // Integer division rounded up: 7 children in 3 columns take 2 full rows and 1 partial row.
        if (count > cellCountX) cellCountY = count / cellCountX + (count % cellCountX > 0 ? 1 : 0);
    } else if (constraint_ == Constraint::FixedRowCount) {
        cellCountY = constraintCount_;
        if (count > cellCountY) cellCountX = count / cellCountY + (count % cellCountY > 0 ? 1 : 0);
    } else {
        // A cell plus spacing of zero or less cannot be divided by, so the line counts as
        // unlimited; the clamp to the child count below brings it back to a usable number.
        cellCountX = cellSize_.x + spacing_.x <= 0
                         ? INT_MAX
                         : std::max(1, static_cast<int>(std::floor(
                                           (r.width - padding_.Horizontal() + spacing_.x + 0.001f) /
                                           (cellSize_.x + spacing_.x))));
        cellCountY = cellSize_.y + spacing_.y <= 0
                         ? INT_MAX
                         : std::max(1, static_cast<int>(std::floor(
                                           (r.height - padding_.Vertical() + spacing_.y + 0.001f) /
                                           (cellSize_.y + spacing_.y))));
    }
    // Reads the corner's number as two flags, right and lower. LowerLeft is 2, so cornerX is 0 and
    // cornerY is 1.
    int cornerX = static_cast<int>(startCorner_) % 2;
    int cornerY = static_cast<int>(startCorner_) / 2;
    int perMain, actualX, actualY;
    // perMain is the length of a line before the next one starts; actualX and actualY are the
    // cells really occupied. Two children in a row with room for five give actualX 2, so alignment
    // moves a block two cells wide, not five.
    int safeCount = std::max(count, 1);
    if (startAxis_ == Axis::Horizontal) {
        perMain = cellCountX;
        actualX = std::clamp(cellCountX, 1, safeCount);
        actualY = std::clamp(cellCountY, 1,
                             static_cast<int>(std::ceil(count / static_cast<float>(perMain))));
    } else {
        perMain = cellCountY;
        actualY = std::clamp(cellCountY, 1, safeCount);
        actualX = std::clamp(cellCountX, 1,
                             static_cast<int>(std::ceil(count / static_cast<float>(perMain))));
    }
    actualX = std::max(actualX, 1);
    actualY = std::max(actualY, 1);
    Vector2 required{actualX * cellSize_.x + (actualX - 1) * spacing_.x,
                     actualY * cellSize_.y + (actualY - 1) * spacing_.y};
    Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        int px, py;
        // With perMain 3, child 4 lands in column 1 of row 1 when filling rows, and the two
        // numbers swap roles when filling columns.
        if (startAxis_ == Axis::Horizontal) {
            px = i % perMain;
            py = i / perMain;
        } else {
            px = i / perMain;
            py = i % perMain;
        }
        // Mirrors within the occupied cells: with actualX 3, column 0 becomes 2. Using the
        // available count instead would push a short line out of the aligned block.
        if (cornerX == 1) px = actualX - 1 - px;
        if (cornerY == 1) py = actualY - 1 - py;
        SetChildAlongAxis(rectChildren_[i], 0, start.x + (cellSize_.x + spacing_.x) * px,
                          cellSize_.x);
        SetChildAlongAxis(rectChildren_[i], 1, start.y + (cellSize_.y + spacing_.y) * py,
                          cellSize_.y);
    }
}

}  // namespace engine
