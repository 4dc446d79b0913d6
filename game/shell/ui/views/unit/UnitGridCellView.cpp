/*
 * Spreads consecutive entries of a shared list over the row's cells. SetData keeps the list and
 * start, so RefreshCellView can redraw the same entries later.
 */
#include "game/shell/ui/views/unit/UnitGridCellView.h"

namespace Tarvik {

void UnitGridCellView::Initialize(UnitGridRowCellView::SingleTap onClick,
                                  UnitGridRowCellView::LongTap onLongClick) {
    SetFieldsFromSceneNodes();
    for (auto& cell : rowCellViews)
        if (UnitGridRowCellView* c = cell.Get()) c->Initialize(onClick, onLongClick);
}

void UnitGridCellView::SetData(std::shared_ptr<const CharacterDataList> list, int startingIndex) {
    cellDataList_ = std::move(list);
    startingIndex_ = startingIndex;
    RefreshCellView();
}

void UnitGridCellView::RefreshCellView() {
    for (std::size_t i = 0; i < rowCellViews.size(); ++i) {
        UnitGridRowCellView* cell = rowCellViews[i].Get();
        if (!cell) continue;
        // Start 8 covers entries 8 to 11 in a row of four; with ten entries the last two cells get
        // null.
        const std::size_t index = static_cast<std::size_t>(startingIndex_) + i;
        // The sign is tested separately because a start of -1 plus cell 1 would wrap round to
        // index 0.
        const bool inList = cellDataList_ && startingIndex_ >= 0 && index < cellDataList_->size();
        cell->SetData(inList ? (*cellDataList_)[index] : nullptr);
    }
}

}  // namespace Tarvik
