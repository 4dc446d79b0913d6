// The storage: the stored duplicates seven to a row, filtered and sorted, the ticket points
// still missing, and the bulk conversions of the rows shown.
#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/screens/PresenterFields.h"
#include "framework/ui/IRecyclableItemsScrollContentDataProvider.h"
#include "framework/ui/RecyclableItemsScrollContent.h"
#include "game/shell/ui/presenter/IBackButtonHandler.h"
#include "game/shell/ui/presenter/NormalButtonChanger.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"
#include "game/unit/growth/StorageConversion.h"
#include "game/unit/growth/StorageFilterPresenter.h"
#include "game/unit/growth/StorageGridCellView.h"

namespace Tarvik {

// Plays three parts at once: a screen with load, refresh and unload hooks, the handler of the back
// button, and a data source that a recycling scroller can ask for rows. The bulk, search and sort
// work is declared as private static tasks that take a Ref by value, so a task holds its own
// handle across an await instead of a raw this.
class StoragePresenter : public TarvikPresenter,
                         public IBackButtonHandler,
                         public Vornex::UI::IRecyclableItemsScrollContentDataProvider {
    ENGINE_COMPONENT(StoragePresenter)
public:
    static constexpr int NumberOfCellsPerRow = 7;
    // GetItemScale hands this out whatever the index, so rows are uniform: three rows come to 384
    // before any spacing.
    static constexpr float kRowHeight = 128;

    engine::Ref<engine::Button> exchangeAllTicketButton;
    engine::Ref<engine::Button> exchangeAllExpButton;
    engine::Ref<engine::Button> useAllButton;
    engine::Ref<engine::Button> searchButton;
    engine::Ref<engine::Button> sortButton;
    engine::Ref<engine::Text> requiredPointText;
    engine::Ref<engine::Text> sortText;
    engine::Ref<Vornex::UI::RecyclableItemsScrollContent> storageGridScroller;
    engine::Ref<StorageGridCellView> storageGridCellView;
    engine::Ref<NormalButtonChanger> ticketButtonChanger;
    engine::Ref<NormalButtonChanger> expButtonChanger;
    engine::Ref<NormalButtonChanger> useAllButtonChanger;

    engine::Task ViewDidLoad() override;
    engine::Task RefreshView() override;
    engine::Task ViewWillUnload() override;
    engine::Task OnClickBackButton() override;
    engine::Task OnChangedStorageFilter(std::shared_ptr<StorageFilterPresenter::FilterList> list);

    // The rows shown, filtered and sorted; null when nothing is shown.
    const std::shared_ptr<const StorageGridCellDataList>& Shown() const { return shown_; }
    // Like Shown(), this returns a reference to the member, not a copy of the pointer. Copy the
    // shared_ptr to keep a list past a reassignment.
    const std::shared_ptr<StorageFilterPresenter::FilterList>& Switches() const {
        return latestStorageFilterButtonInfoList_;
    }
    // The list the switches let through, from the whole sorted storage.
    static std::optional<StorageGridCellDataList> BuildShownList(
        const StorageFilterPresenter::FilterList* switches);
    // These are raw pointers, which cannot tell when a view has been destroyed; fetch them anew
    // after an await rather than keeping them.
    std::vector<StorageGridCellView*> RowViews() const;
    // The rows the storage screen on the stack shows; the whole sorted storage without one.
    static std::shared_ptr<const StorageGridCellDataList> ShownOnTheStack();

    int DataCount() const override;
    float GetItemScale(int) const override { return kRowHeight; }
    engine::RectTransform* GetItem(int index, engine::RectTransform* recyclableItem) override;

    engine::Task OnClickUseAllButton();
    engine::Task OnClickExchangeAllExpButton();
    engine::Task OnClickExchangeAllTicketButton();
    engine::Task OnClickSearchButton();
    engine::Task OnClickSortButton();

    VORNEX_PRESENTER_FIELDS(StoragePresenter, exchangeAllTicketButton, exchangeAllExpButton,
                            useAllButton, searchButton, sortButton, requiredPointText, sortText,
                            storageGridScroller, storageGridCellView, ticketButtonChanger,
                            expButtonChanger, useAllButtonChanger)

private:
    using Self = engine::Ref<StoragePresenter>;
    // The button and the confirmation type are arguments, so one routine can serve more than one
    // bulk button.
    static engine::Task Bulk(Self self, engine::Button* button, StorageConfirmType type);
    static engine::Task Search(Self self);
    static engine::Task Sort(Self self);

    // The rows are const through this pointer, so a new filter or order calls for a new list, not
    // an edit of the one shown.
    std::shared_ptr<const StorageGridCellDataList> shown_;
    // Starts as an empty list and not as null, so Switches() has a list to point to before a
    // filter arrives.
    std::shared_ptr<StorageFilterPresenter::FilterList> latestStorageFilterButtonInfoList_ =
        std::make_shared<StorageFilterPresenter::FilterList>();
};

}  // namespace Tarvik
