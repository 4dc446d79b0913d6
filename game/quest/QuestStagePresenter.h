// The stage list: a chapter's released stages, newest on top, with the selection each
// chapter keeps for the run, the chapter's progress and campaign marks.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/component/ComponentBase.h"
#include "game/quest/QuestCellList.h"
#include "game/quest/QuestStageListCellView.h"
#include "game/shell/ui/skeleton/SkeletonGraphicPlayer.h"

namespace Tarvik {

class MasterChapterEntity;
class QuestStageMapChangeAnimator;

class QuestStagePresenter : public Vornex::ComponentBase {
    ENGINE_COMPONENT(QuestStagePresenter)
public:
    // The selection value that follows the newest released stage.
    static constexpr std::int64_t kNewest = -1;

    engine::Ref<engine::Text> categoryNameText;
    engine::Ref<engine::Text> chapterNameText;
    engine::Ref<engine::Text> clearMissionCountText;
    // The chapter's mini character standing beside the list; its icon is the placeholder.
    engine::Ref<SkeletonGraphicPlayer> skeletonGraphicPlayer;
    engine::Ref<engine::Image> miniCharacterImage;
    engine::Ref<engine::ScrollRect> stageListScroller;
    engine::Ref<QuestStageListCellView> stageListCellView;
    engine::Ref<engine::Node> campaignStaminaObject;
    engine::Ref<engine::Node> campaignExpObject;

    void Initialize();
    void ReloadStageList(std::shared_ptr<MasterChapterEntity> masterChapter);
    // Redraws the cells without building the list again, and snaps to the selection.
    void RefreshStageList();

    void ChangeSelectedStage(std::int64_t stageNumber);
    void SnapToSelectedStage();
    // False (and a snap) when n is already the selection; true after changing it.
    bool ChangeSelectedStageAndSnap(std::int64_t stageNumber);
    std::int32_t GetChallengeMissionClearCount() const;
    // The stage number standing at the snap point of the list as it is scrolled now; 0 for
    // an empty list.
    std::int64_t CalculateStageNumber() const;
    // A lifted finger selects the stage it left at the snap point and snaps to it.
    void ReleaseTest();
    QuestStageMapChangeAnimator* MapChangeAnimator() const;
    // The chapter's stored selection (kNewest when none).
    std::int64_t SelectedValue() const;
    // The stage number the list stands on: the stored one, or the newest.
    std::int64_t SelectedStageNumber() const;

    const std::vector<std::shared_ptr<MasterStageEntity>>& ReleasedStages() const {
        return releasedUserStageList;
    }
    std::vector<QuestStageListCellView*> Cells() const { return cells_.Cells(); }

    VORNEX_BIND_FIELDS(QuestStagePresenter, categoryNameText, chapterNameText,
                       clearMissionCountText, skeletonGraphicPlayer, miniCharacterImage,
                       stageListScroller, stageListCellView, campaignStaminaObject,
                       campaignExpObject)

    void Update() override;

private:
    // The list scrolled so the stage stands in view, and the map's figure sent to it.
    void SnapToStageNumber(std::int64_t stageNumber);

    std::vector<std::shared_ptr<MasterStageEntity>> releasedUserStageList;
    std::shared_ptr<MasterChapterEntity> selectedMasterChapter;
    QuestCellList<QuestStageListCellView> cells_;
    engine::Ref<QuestStageMapChangeAnimator> mapChangeAnimator;
};

}  // namespace Tarvik
