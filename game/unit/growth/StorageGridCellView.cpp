/*
 * Spreads consecutive entries of a shared list over the slots of one grid row. SetData stores the
 * list and the first index, then RefreshCellView gives each slot its entry.
 */
#include "game/unit/growth/StorageGridCellView.h"

namespace Tarvik {

void StorageGridCellView::Initialize() {
    SetFieldsFromSceneNodes();
    for (auto& cell : rowCellViews)
        if (StorageGridRowCellView* slot = cell.Get()) slot->Initialize();
}

void StorageGridCellView::SetData(std::shared_ptr<const StorageGridCellDataList> list,
                                  int startingIndex) {
    cellDataList_ = std::move(list);
    startingIndex_ = startingIndex;
    RefreshCellView();
}

void StorageGridCellView::RefreshCellView() {
    for (std::size_t k = 0; k < rowCellViews.size(); ++k) {
        StorageGridRowCellView* slot = rowCellViews[k].Get();
        if (!slot) continue;
        const std::size_t index = static_cast<std::size_t>(startingIndex_) + k;
        // Slots past the end get null and hide themselves: with 15 entries and a start of 14, only
        // the first slot is filled.
        slot->SetData(cellDataList_ && index < cellDataList_->size() ? (*cellDataList_)[index]
                                                                     : nullptr);
    }
}

}  // namespace Tarvik
