// One row of the character grid: a fixed number of cells showing consecutive list entries.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/component/ComponentBase.h"
#include "game/data/unit/CharacterListBuilder.h"
#include "game/shell/ui/views/unit/UnitGridRowCellView.h"

namespace Tarvik {

class UnitGridCellView : public Vornex::ComponentBase {
    ENGINE_COMPONENT(UnitGridCellView)
public:
    // The row's cells in order; a row is made with as many as the grid puts in a row.
    std::vector<engine::Ref<UnitGridRowCellView>> rowCellViews;

    void Initialize(UnitGridRowCellView::SingleTap onClick,
                    UnitGridRowCellView::LongTap onLongClick);
    void SetData(std::shared_ptr<const CharacterDataList> list, int startingIndex);
    void RefreshCellView();
    int StartingIndex() const { return startingIndex_; }

    void RemapReferences(const engine::CloneMap& map) override {
        for (auto& cell : rowCellViews) map.Remap(cell);
    }

    VORNEX_BIND_FIELDS(UnitGridCellView, rowCellViews)

private:
    std::shared_ptr<const CharacterDataList> cellDataList_;
    int startingIndex_ = 0;
};

}  // namespace Tarvik
