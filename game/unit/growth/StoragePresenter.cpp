/*
 * Builds the filtered, sorted storage list, feeds it to a scrolling grid and opens the pop-ups
 * that act on it. RefreshView is the centre: it rebuilds shown_, resets the scroller and updates
 * the texts and bulk buttons. The scroller takes its row count from DataCount and its rows from
 * GetItem, both of which read shown_. The filter pop-up gets the current switch list and a
 * callback that leads back to RefreshView, and the bulk pop-ups get the list as shown at the time
 * of the tap.
 */
#include "game/unit/growth/StoragePresenter.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/ui/ScrollRect.h"
#include "framework/screens/LevelData.h"
#include "framework/screens/LevelManager.h"
#include "framework/screens/LevelManagerExtentions.h"
#include "game/data/local/TempTables.h"
#include "game/data/master/MasterGameConstantRepository.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"
#include "game/unit/CharacterGridScreen.h"
#include "game/unit/UnitSortPresenter.h"
#include "game/unit/growth/GrowthScreens.h"
#include "game/unit/growth/StorageConfirmationAllPresenter.h"

namespace Tarvik {

engine::Task StoragePresenter::ViewDidLoad() {
    SetFieldsFromSceneNodes();
    // This row is only a template for GetItem to clone, so it must not appear in the grid itself.
    if (StorageGridCellView* row = storageGridCellView.Get()) row->GetNode()->SetActive(false);
    for (NormalButtonChanger* changer :
         {useAllButtonChanger.Get(), ticketButtonChanger.Get(), expButtonChanger.Get()})
        StorageConversion::KeepButtonLook(changer);
    TempStorageSettingRepository::Initialize();
    // The first list is in place before any button is subscribed, so a tap cannot act on a list
    // not built yet.
    co_await RefreshView();
    SubscribeButtonLoop(&StoragePresenter::OnClickExchangeAllTicketButton);
    SubscribeButtonLoop(&StoragePresenter::OnClickExchangeAllExpButton);
    SubscribeButtonLoop(&StoragePresenter::OnClickUseAllButton);
    SubscribeButtonLoop(&StoragePresenter::OnClickSearchButton);
    SubscribeButtonLoop(&StoragePresenter::OnClickSortButton);
}

std::optional<StorageGridCellDataList> StoragePresenter::BuildShownList(
    const StorageFilterPresenter::FilterList* switches) {
    bool allOn = true, allOff = true;
    // An on switch disproves allOff and an off switch disproves allOn. With eight on and one off
    // both end false, and the rows are filtered one by one.
    if (switches)
        for (const auto& info : *switches) (info->Enable ? allOff : allOn) = false;
    // Tested before allOff because an empty list leaves both flags true, and it has to mean no
    // filter rather than show nothing.
    if (!switches || switches->empty() || allOn)
        return StorageGridCellData::ToStorageGridCellDataListOrderByDescendingNewCharacter();
    if (allOff) return std::nullopt;
    auto list = StorageGridCellData::ToStorageGridCellDataListOrderByDescendingNewCharacter();
    if (!list || list->empty()) return std::nullopt;
    StorageGridCellDataList shown;
    for (const auto& row : *list) {
        bool removed = false;
        for (const auto& info : *switches)
            if (!info->Enable && row->IsRemovedBy(info->Type)) removed = true;
        if (!removed) shown.push_back(row);
    }
    // Can be an empty list rather than null when every row was dropped; RefreshView treats both as
    // nothing to show.
    return shown;
}

engine::Task StoragePresenter::RefreshView() {
    auto list = BuildShownList(latestStorageFilterButtonInfoList_.get());
    // A new list replaces the old one instead of changing it, so rows and pop-ups still holding
    // the old list keep a consistent view.
    shown_ = list ? std::make_shared<const StorageGridCellDataList>(std::move(*list)) : nullptr;
    if (TempStorageSettingRepository::EntityList().empty())
        TempStorageSettingRepository::Initialize();
    GrowthScreens::SetText(sortText.Get(),
                           TempStorageSettingRepository::EntityList().front()->SortTypeToName());
    if (auto* scroller = storageGridScroller.Get()) {
        // Looks for the nearest ScrollRect on the scroller's node or above it and stops its
        // motion, as leftover speed would carry the list away from the top again.
        for (engine::Node* n = scroller->GetNode(); n; n = n->Parent())
            if (auto* scroll = n->GetComponent<engine::ScrollRect>()) {
                scroll->StopMovement();
                break;
            }
        scroller->ScrollToTop();
        // Comes after shown_ is replaced, since the scroller asks this object for its counts and
        // rows.
        scroller->Initialize(this);
    }
    const std::int64_t missing = MasterGameConstantRepository::ExchangeableTicketQuantity() -
                                 StorageConversion::TicketPoints();
    GrowthScreens::SetText(requiredPointText.Get(), std::to_string(missing));
    // With nothing shown, all three bulk buttons are switched off together.
    const bool any = shown_ && !shown_->empty();
    for (NormalButtonChanger* changer :
         {useAllButtonChanger.Get(), ticketButtonChanger.Get(), expButtonChanger.Get()})
        if (changer) changer->SetActiveButton(any);
    return {};
}

engine::Task StoragePresenter::ViewWillUnload() {
    return {};
}

engine::Task StoragePresenter::OnChangedStorageFilter(
    std::shared_ptr<StorageFilterPresenter::FilterList> list) {
    // A null list leaves the current switches as they are, but the view is still refreshed.
    if (list) latestStorageFilterButtonInfoList_ = std::move(list);
    return RefreshView();
}

int StoragePresenter::DataCount() const {
    if (!shown_) return 0;
    // Rounds up so that a part-filled last row counts: at seven per row, 15 entries give 3. The
    // cast to double is needed, as integer division would drop the remainder before ceil sees it.
    return static_cast<int>(std::ceil(static_cast<double>(shown_->size()) / NumberOfCellsPerRow));
}

// Reuses the scroller's old row when it offers one, otherwise clones the template. Either way the
// row is given its new data.
engine::RectTransform* StoragePresenter::GetItem(int index, engine::RectTransform* recyclable) {
    StorageGridCellView* row = nullptr;
    if (recyclable) {
        row = recyclable->GetNode()->GetComponent<StorageGridCellView>();
    } else if (StorageGridCellView* rowTemplate = storageGridCellView.Get()) {
        engine::Node* parent = storageGridScroller ? storageGridScroller->GetNode() : GetNode();
        row = engine::Instantiate(rowTemplate, parent);
        // Activated before Initialize because a slot refuses to start its tap loop on an inactive
        // node.
        row->GetNode()->SetActive(true);
        row->Initialize();
    }
    if (!row) return recyclable;
    // Turns a row index into the index of its first entry: at seven per row, row 2 starts at 14.
    row->SetData(shown_, index * NumberOfCellsPerRow);
    return row->GetNode()->GetOrAddComponent<engine::RectTransform>();
}

// Searches from the top of the level stack down and answers with the first storage screen found.
// With none open, it builds the whole storage unfiltered.
std::shared_ptr<const StorageGridCellDataList> StoragePresenter::ShownOnTheStack() {
    if (auto* manager = Vornex::LevelManager::ExistingInstance()) {
        auto& levels = manager->MainLevelDataList();
        for (auto it = levels.rbegin(); it != levels.rend(); ++it)
            if (StoragePresenter* storage =
                    *it ? (*it)->FindPresenter<StoragePresenter>() : nullptr)
                return storage->Shown();
    }
    auto all = BuildShownList(nullptr);
    return all ? std::make_shared<const StorageGridCellDataList>(std::move(*all)) : nullptr;
}

// Items that are gone or have no row view are skipped, so a position in the result need not equal
// the scroller's item position.
std::vector<StorageGridCellView*> StoragePresenter::RowViews() const {
    std::vector<StorageGridCellView*> rows;
    if (auto* list = storageGridScroller.Get())
        for (const auto& item : list->Items())
            if (engine::RectTransform* rect = item.Get())
                if (auto* row = rect->GetNode()->GetComponent<StorageGridCellView>())
                    rows.push_back(row);
    return rows;
}

engine::Task StoragePresenter::OnClickUseAllButton() {
    return Bulk(Self(this), useAllButton.Get(), StorageConfirmType::UseAll);
}
engine::Task StoragePresenter::OnClickExchangeAllExpButton() {
    return Bulk(Self(this), exchangeAllExpButton.Get(), StorageConfirmType::Exp);
}
engine::Task StoragePresenter::OnClickExchangeAllTicketButton() {
    return Bulk(Self(this), exchangeAllTicketButton.Get(), StorageConfirmType::Ticket);
}
engine::Task StoragePresenter::OnClickSearchButton() {
    return Search(Self(this));
}
engine::Task StoragePresenter::OnClickSortButton() {
    return Sort(Self(this));
}

engine::Task StoragePresenter::Bulk(Self self, engine::Button* button, StorageConfirmType type) {
    co_await self->OnAnimationClickAsCoroutine(button);
    if (!self || !IsTapTarget(button)) co_return;
    GrowthScreens::Play(SoundNameEnum::SeOk001);
    // Takes the list after the tap animation, so the pop-up works on what is shown at that moment,
    // and a later refresh does not change it.
    auto shown = self->shown_;
    auto& manager = Vornex::LevelManager::OnViewDidLoad([shown, type](Vornex::LevelData& pop) {
        if (auto* confirm = pop.FindPresenter<StorageConfirmationAllPresenter>())
            return confirm->Initialize(shown, type);
        return engine::Task();
    });
    Vornex::LevelManagerExtentions::WithPushSubLevel(
        manager, LevelConfigFor(LevelState::StorageConfirmAll), true);
}

engine::Task StoragePresenter::Search(Self self) {
    co_await self->OnAnimationClickAsCoroutine(self->searchButton.Get());
    if (!self || !IsTapTarget(self->searchButton.Get())) co_return;
    GrowthScreens::Play(SoundNameEnum::SeOpen001);
    auto switches = self->latestStorageFilterButtonInfoList_;
    // The callback runs long after this coroutine has ended, so it holds a Ref and does nothing if
    // the storage screen is gone.
    Self weak = self;
    auto& manager = Vornex::LevelManager::OnViewDidLoad([switches, weak](Vornex::LevelData& pop) {
        auto* filter = pop.FindPresenter<StorageFilterPresenter>();
        if (!filter) return engine::Task();
        // On the first visit the switches may be null; the pop-up then makes its own list, and the
        // callback brings it back to be kept for next time.
        return filter->Initialize(switches,
                                  [weak](std::shared_ptr<StorageFilterPresenter::FilterList> list) {
                                      if (StoragePresenter* s = weak.Get())
                                          return s->OnChangedStorageFilter(list);
                                      return engine::Task();
                                  });
    });
    Vornex::LevelManagerExtentions::WithPushSubLevel(
        manager, LevelConfigFor(LevelState::StorageFilter), true);
}

engine::Task StoragePresenter::Sort(Self self) {
    co_await self->OnAnimationClickAsCoroutine(self->sortButton.Get());
    if (!self || !IsTapTarget(self->sortButton.Get())) co_return;
    GrowthScreens::Play(SoundNameEnum::SeOpen001);
    // Nothing is refreshed here; the chosen order takes effect when RefreshView next runs, as
    // ToSort reads the setting each time.
    CharacterGridScreen::PushSort(UnitViewType::Storage);
}

engine::Task StoragePresenter::OnClickBackButton() {
    // Whichever screen opened the storage, back lands on Home.
    Vornex::LevelManager::ResetLevel(LevelConfigFor(LevelState::Home), true);
    return {};
}

}  // namespace Tarvik
