/*
 * Feeds a recycling scroll list with rows of character cells. ReloadData stores the list and
 * starts the scroller with this object as its provider; DataCount and GetItem then supply the
 * rows. A row receives the tap callbacks only when it is made, so Initialize has to come before
 * the first reload.
 */
#include "game/shell/ui/views/unit/UnitGridDataPresenter.h"

#include "engine/core/Node.h"
#include "engine/ui/ScrollRect.h"

namespace Tarvik {

void UnitGridDataPresenter::BindOnce() {
    // Both Initialize and ReloadData come through here, so the fields are bound whichever runs
    // first.
    if (bound_) return;
    bound_ = true;
    SetFieldsFromSceneNodes();
    if (UnitGridCellView* row = unitGridCellView.Get()) row->GetNode()->SetActive(false);
}

// Takes the nearest ScrollRect, starting at the scroller's own node and going up through its
// parents; null when there is none.
engine::ScrollRect* UnitGridDataPresenter::HostScrollRect() const {
    Vornex::UI::RecyclableItemsScrollContent* list = scroller.Get();
    for (engine::Node* n = list ? list->GetNode() : nullptr; n; n = n->Parent())
        if (auto* scroll = n->GetComponent<engine::ScrollRect>()) return scroll;
    return nullptr;
}

void UnitGridDataPresenter::Initialize(UnitGridRowCellView::SingleTap onClickCharacterCell,
                                       UnitGridRowCellView::LongTap onLongClickCharacterCell) {
    BindOnce();
    onClickCharacterCell_ = std::move(onClickCharacterCell);
    onLongClickCharacterCell_ = std::move(onLongClickCharacterCell);
}

int UnitGridDataPresenter::DataCount() const {
    // Also guards the division below against zero cells per row.
    if (!unitGridCellDataList_ || numberOfCellsPerRow <= 0) return 0;
    const int count = static_cast<int>(unitGridCellDataList_->size());
    // Rounds up so a part-filled last row counts: 9 entries at 4 per row give (9 + 3) / 4 = 3
    // rows.
    return (count + numberOfCellsPerRow - 1) / numberOfCellsPerRow;
}

void UnitGridDataPresenter::ReloadData(std::optional<CharacterDataList> list) {
    // A missing list becomes a null pointer, which DataCount reads as zero rows. Rows share the
    // list, and a reload replaces it instead of changing the one they hold.
    unitGridCellDataList_ =
        list ? std::make_shared<const CharacterDataList>(std::move(*list)) : nullptr;
    ReloadData();
}

void UnitGridDataPresenter::ReloadData() {
    BindOnce();
    // Stopped first, so speed left from an earlier swipe does not carry the new list away from the
    // top.
    if (engine::ScrollRect* scroll = HostScrollRect()) scroll->StopMovement();
    if (auto* list = scroller.Get()) {
        list->ScrollToTop();
        list->Initialize(this);
    }
}

engine::Task UnitGridDataPresenter::ReloadDataAsTask(std::optional<CharacterDataList> list,
                                                     std::function<void()> onComplete) {
    ReloadData(std::move(list));
    return WaitForFirstRow(engine::Ref<UnitGridDataPresenter>(this), std::move(onComplete));
}

// Static, with a reference in place of this, because the presenter may be destroyed during the
// wait. The loop then ends and the action is not run.
engine::Task UnitGridDataPresenter::WaitForFirstRow(engine::Ref<UnitGridDataPresenter> self,
                                                    std::function<void()> onComplete) {
    // A top-of-list scroll position reads 1 for good here, so the wait is for the first row
    // itself (an empty list has none to wait for).
    while (self && self->DataCount() > 0 && !self->FirstRowStands()) co_await engine::NextFrame();
    // An empty list passes through this wait too before the action runs.
    co_await engine::WaitForEndOfFrame();
    if (self && onComplete) onComplete();
}

bool UnitGridDataPresenter::FirstRowStands() const {
    // A row's start is 0 until its data is set, and a hidden row can keep an old 0, so the row
    // must be active as well.
    for (UnitGridCellView* row : RowViews())
        if (row->StartingIndex() == 0 && row->GetNode()->ActiveInHierarchy()) return true;
    return false;
}

// Redraws from the list the rows already hold. Hidden rows are skipped; GetItem gives a row its
// data when it is used again.
void UnitGridDataPresenter::RefreshActiceCellViews() {
    for (UnitGridCellView* row : RowViews())
        if (row->GetNode()->ActiveSelf()) row->RefreshCellView();
}

std::vector<UnitGridCellView*> UnitGridDataPresenter::RowViews() const {
    std::vector<UnitGridCellView*> rows;
    if (auto* list = scroller.Get())
        for (const auto& item : list->Items())
            if (engine::RectTransform* rect = item.Get())
                if (auto* row = rect->GetNode()->GetComponent<UnitGridCellView>())
                    rows.push_back(row);
    return rows;
}

engine::RectTransform* UnitGridDataPresenter::GetItem(int index,
                                                      engine::RectTransform* recyclableItem) {
    UnitGridCellView* row = nullptr;
    if (recyclableItem) {
        row = recyclableItem->GetNode()->GetComponent<UnitGridCellView>();
    } else if (UnitGridCellView* rowTemplate = unitGridCellView.Get()) {
        // Without a scroller the new row goes under this node.
        engine::Node* parent = scroller ? scroller->GetNode() : GetNode();
        row = engine::Instantiate(rowTemplate, parent);
        row->GetNode()->SetActive(true);
        row->Initialize(onClickCharacterCell_, onLongClickCharacterCell_);
        ++rowsMade_;
    }
    // With no row component or no template, the caller gets back what it passed in, which may be
    // null.
    if (!row) return recyclableItem;
    // Item 2 at four cells per row starts at entry 8. New and recycled rows both take this step.
    row->SetData(unitGridCellDataList_, index * numberOfCellsPerRow);
    return row->GetNode()->GetOrAddComponent<engine::RectTransform>();
}

}  // namespace Tarvik
