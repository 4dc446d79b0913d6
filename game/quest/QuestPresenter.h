// The quest screen "Quest": one level holding the quest top, the chapter list, the stage list
// and the stage detail over the map, one shown at a time; forward through the views'
// callbacks, back through the common back button.
#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "framework/screens/PresenterFields.h"
#include "game/quest/QuestBgController.h"
#include "game/quest/QuestChapterPresenter.h"
#include "game/quest/QuestDetailPresenter.h"
#include "game/quest/QuestStagePresenter.h"
#include "game/quest/QuestTopPresenter.h"
#include "game/quest/QuestViewStateType.h"
#include "game/shell/core/enums/QuestType.h"
#include "game/shell/ui/presenter/IBackButtonHandler.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"

namespace Tarvik {

class MasterChapterEntity;
class MasterStageEntity;

class QuestPresenter : public TarvikPresenter, public IBackButtonHandler {
    ENGINE_COMPONENT(QuestPresenter)
public:
    static constexpr double kBackWaitSeconds = 0.5;

    engine::Ref<QuestBgController> bgController;
    engine::Ref<QuestTopPresenter> topPresenter;
    engine::Ref<QuestChapterPresenter> chapterPresenter;
    engine::Ref<QuestStagePresenter> stagePresenter;
    engine::Ref<QuestDetailPresenter> detailPresenter;

    // Run from the push's view-did-load hook, and by ViewDidLoad when no hook ran it.
    engine::Task Initialize();
    engine::Task ViewDidLoad() override;
    engine::Task ViewWillAppear() override;
    engine::Task ViewWillUnload() override;
    engine::Task RefreshView() override;
    engine::Task ViewDidCreate() override;
    engine::Task OnClickBackButton() override;

    engine::Task OnClickQuestButton(QuestType questType);
    engine::Task OnClickChapterButton(std::shared_ptr<MasterChapterEntity> masterChapter);
    engine::Task OnClickStageButton(std::shared_ptr<MasterStageEntity> masterStage);
    engine::Task OnClickNextStageButton();
    engine::Task OnClickOnceAgainButton();
    void SetActiveViewByQuestViewStateType();

    QuestViewStateType State() const { return questViewStateType; }
    QuestType SelectedQuestType() const { return selectedQuestType; }
    const std::shared_ptr<MasterChapterEntity>& SelectedMasterChapter() const {
        return selectedMasterChapter;
    }
    const std::shared_ptr<MasterStageEntity>& SelectedMasterStage() const {
        return selectedMasterStage;
    }

    VORNEX_PRESENTER_FIELDS(QuestPresenter, bgController, topPresenter, chapterPresenter,
                            stagePresenter, detailPresenter)

private:
    using Self = engine::Ref<QuestPresenter>;
    static engine::Task Back(Self self);
    static engine::Task Stage(Self self, std::shared_ptr<MasterStageEntity> masterStage);
    static engine::Task Appear(Self self);
    void PlayChapterMusic() const;

    bool initialized = false;
    QuestViewStateType questViewStateType = QuestViewStateType::Quest;
    QuestType selectedQuestType = QuestType::Story;
    std::shared_ptr<MasterChapterEntity> selectedMasterChapter;
    std::shared_ptr<MasterStageEntity> selectedMasterStage;
};

}  // namespace Tarvik
