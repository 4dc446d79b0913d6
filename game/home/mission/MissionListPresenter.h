// One panel of the mission screen: the visible missions of a category, in list order (not
// received first, then full, then by priority), one row each.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "framework/component/ComponentBase.h"
#include "framework/screens/PresenterFields.h"
#include "game/home/mission/MissionCellLists.h"
#include "game/home/mission/MissionListCellPresenter.h"

namespace Tarvik {

class MissionListPresenter : public Vornex::ComponentBase {
    ENGINE_COMPONENT(MissionListPresenter)
public:
    engine::Ref<MissionListCellPresenter> missionListCellPresenter;
    engine::Ref<engine::RectTransform> recyclableItemsScrollContent;

    VORNEX_PRESENTER_FIELDS(MissionListPresenter, missionListCellPresenter,
                            recyclableItemsScrollContent)
public:
    void Initialize(std::optional<MissionCellLists::CellList> list);
    void RefreshScroll(std::optional<MissionCellLists::CellList> list);
    bool IsEmpty() const { return missionListCellInfoList.empty(); }
    const MissionCellLists::CellList& MissionListCellInfoList() const {
        return missionListCellInfoList;
    }
    std::vector<MissionListCellPresenter*> Cells() const;

    // The shown missions in list order; the sort is stable.
    static MissionCellLists::CellList ForDisplay(MissionCellLists::CellList list);

private:
    void Bind();
    void Build(std::optional<MissionCellLists::CellList> list);
    MissionCellLists::CellList missionListCellInfoList;
    std::vector<engine::Ref<MissionListCellPresenter>> cells_;
    bool bound_ = false;
};

}  // namespace Tarvik
