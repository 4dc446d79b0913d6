// The character grid: a list of character views shown four to a row in a recycling scroll
// list; only the rows on screen exist, and taps on a cell go to the screen that owns the grid.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "framework/screens/PresenterFields.h"
#include "framework/ui/IRecyclableItemsScrollContentDataProvider.h"
#include "framework/ui/RecyclableItemsScrollContent.h"
#include "game/data/unit/CharacterListBuilder.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"
#include "game/shell/ui/views/unit/UnitGridCellView.h"

namespace engine {
class ScrollRect;
}

namespace Tarvik {

class UnitGridDataPresenter : public TarvikPresenter,
                              public Vornex::UI::IRecyclableItemsScrollContentDataProvider {
    ENGINE_COMPONENT(UnitGridDataPresenter)
public:
    static constexpr float kRowHeight = 128;

    UnitGridDataPresenter() = default;
    UnitGridDataPresenter(const UnitGridDataPresenter& other)
        : TarvikPresenter(other),
          scroller(other.scroller),
          unitGridCellView(other.unitGridCellView),
          numberOfCellsPerRow(other.numberOfCellsPerRow) {}
    void RemapReferences(const engine::CloneMap& map) override {
        map.Remap(scroller);
        map.Remap(unitGridCellView);
    }

    engine::Ref<Vornex::UI::RecyclableItemsScrollContent> scroller;
    // The row template the scroller copies; kept hidden itself.
    engine::Ref<UnitGridCellView> unitGridCellView;
    int numberOfCellsPerRow = 4;

    // Once, when the owning screen loads; the long-tap task may be empty.
    void Initialize(UnitGridRowCellView::SingleTap onClickCharacterCell,
                    UnitGridRowCellView::LongTap onLongClickCharacterCell);
    // Shows the list (null shows nothing) from the top.
    void ReloadData(std::optional<CharacterDataList> list);
    void ReloadData();
    // Shows the list from the top, waits until its first row stands, then runs the action.
    engine::Task ReloadDataAsTask(std::optional<CharacterDataList> list,
                                  std::function<void()> onComplete);
    // Refills the rows on screen in place after a view changed.
    void RefreshActiceCellViews();

    const std::shared_ptr<const CharacterDataList>& UnitGridCellDataList() const {
        return unitGridCellDataList_;
    }
    // Rows the grid has made since it was initialised (recycled rows are not made again).
    int RowsMade() const { return rowsMade_; }
    // The live rows, in no particular order (hidden ones included).
    std::vector<UnitGridCellView*> RowViews() const;
    bool FirstRowStands() const;

    int DataCount() const override;
    float GetItemScale(int /*index*/) const override { return kRowHeight; }
    engine::RectTransform* GetItem(int index, engine::RectTransform* recyclableItem) override;

    VORNEX_PRESENTER_FIELDS(UnitGridDataPresenter, scroller, unitGridCellView)

private:
    void BindOnce();
    engine::ScrollRect* HostScrollRect() const;
    static engine::Task WaitForFirstRow(engine::Ref<UnitGridDataPresenter> self,
                                        std::function<void()> onComplete);

    bool bound_ = false;
    std::shared_ptr<const CharacterDataList> unitGridCellDataList_;
    UnitGridRowCellView::SingleTap onClickCharacterCell_;
    UnitGridRowCellView::LongTap onLongClickCharacterCell_;
    int rowsMade_ = 0;
};

}  // namespace Tarvik
