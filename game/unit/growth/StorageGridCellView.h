// One row of the storage grid: seven slots showing consecutive stored rows.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/component/ComponentBase.h"
#include "game/unit/growth/StorageGridRowCellView.h"

namespace Tarvik {

// Holds the slots and the part of the list they show. Initialize must run once before data is set,
// as it binds the slots and starts their tap handling.
class StorageGridCellView : public Vornex::ComponentBase {
    ENGINE_COMPONENT(StorageGridCellView)
public:
    std::vector<engine::Ref<StorageGridRowCellView>> rowCellViews;

    void Initialize();
    void SetData(std::shared_ptr<const StorageGridCellDataList> list, int startingIndex);
    void RefreshCellView();
    int StartingIndex() const { return startingIndex_; }

    // After cloning, the slot references must lead to the clone's own slots, or it would fill
    // those of its source.
    void RemapReferences(const engine::CloneMap& map) override {
        for (auto& cell : rowCellViews) map.Remap(cell);
    }

    VORNEX_BIND_FIELDS(StorageGridCellView, rowCellViews)

private:
    // Shared ownership keeps the list alive even after the screen has moved to a newer one.
    std::shared_ptr<const StorageGridCellDataList> cellDataList_;
    int startingIndex_ = 0;
};

}  // namespace Tarvik
