// "QuestDetailsClearReward": the rewards a clear of the stage can drop, each with its name,
// quantity, icon and chance.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/component/ComponentBase.h"
#include "framework/screens/PresenterFields.h"
#include "game/quest/QuestCellList.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"

namespace Tarvik {

class MasterStageEntity;
class MasterStageRewardEntity;

// One reward entry, cloned from the template cell. It keeps no row, only what SetData wrote into
// its texts and icon.
class QuestStageRewardCellView : public Vornex::ComponentBase {
    ENGINE_COMPONENT(QuestStageRewardCellView)
public:
    engine::Ref<engine::Text> rewardNameText;
    // Depends on the whole list as well as on this row, so it is out of date once the rows change.
    engine::Ref<engine::Text> probabilityText;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Text> rewardQuantityText;

    // Nothing without a row.
    void SetData(const MasterStageRewardEntity* row, std::int32_t sumWeight);

    VORNEX_BIND_FIELDS(QuestStageRewardCellView, rewardNameText, probabilityText, iconImage,
                       rewardQuantityText)
};

// Keeps the rows of the last Initialize, so a refresh can draw them again without the stage.
class QuestDetailsClearRewardPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(QuestDetailsClearRewardPresenter)
public:
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::ScrollRect> questStageRewardScroller;
    // Template for the cells, hidden by ViewDidLoad.
    engine::Ref<QuestStageRewardCellView> questStageRewardCellView;

    engine::Task ViewDidLoad() override;
    // A null stage, or one without reward rows, leaves an empty list and a sum of 0.
    engine::Task Initialize(std::shared_ptr<MasterStageEntity> stage);
    engine::Task RefreshView() override;
    engine::Task ViewDidCreate() override;
    engine::Task OnClickCloseButton();

    // Sum of the weights of the listed rows, the base for each cell's chance.
    std::int32_t SumWeight() const { return sumWeight; }
    std::vector<QuestStageRewardCellView*> Cells() const { return cells_.Cells(); }

    VORNEX_PRESENTER_FIELDS(QuestDetailsClearRewardPresenter, closeButton, questStageRewardScroller,
                            questStageRewardCellView)

private:
    static engine::Task Close(engine::Ref<QuestDetailsClearRewardPresenter> self);
    // Needs masterStageRewardList and sumWeight to be complete, since each cell is given both.
    void ReloadData();

    // Holds no null entries: Initialize skips them, and both the summing and the cells rely on
    // that.
    std::vector<std::shared_ptr<MasterStageRewardEntity>> masterStageRewardList;
    std::int32_t sumWeight = 0;
    // Rebuilt at each reload, so a cell pointer from Cells should not be kept past the next one.
    QuestCellList<QuestStageRewardCellView> cells_;
};

}  // namespace Tarvik
