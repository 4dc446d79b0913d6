/*
 * Drives the quest screen as a small state machine. Each view's tap arrives through
 * QuestViewCallbackManager, stores the choice (quest type, chapter or stage), moves the state on
 * and fills the next view; the back button walks the same states in reverse.
 * SetActiveViewByQuestViewStateType then shows the view that fits the state. The stored choices
 * outlive a single step, so going back or reappearing can rebuild lists, music and background from
 * them.
 */
#include "game/quest/QuestPresenter.h"

#include "framework/assets/AssetBundleRepository.h"
#include "framework/ext/ExEnum.h"
#include "framework/ext/ExSceneNode.h"
#include "framework/screens/LevelManager.h"
#include "game/data/local/LocalUserRepository.h"
#include "game/data/master/MasterChapterEntity.h"
#include "game/data/master/MasterStageEntity.h"
#include "game/shell/core/enums/AssetBundleCategoryType.h"
#include "game/shell/ui/presenter/QuestViewCallbackManager.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

namespace {

void PlayHomeMusic() {
    SoundManager::Play(SoundNameEnumExtensions::ClipName(SoundNameEnum::BgmHome001));
}

void ShowView(engine::Component* view, bool active) {
    if (view) Vornex::ExSceneNode::SafeSetActive(view->GetNode(), active);
}

}  // namespace

engine::Task QuestPresenter::Initialize() {
    SetFieldsFromSceneNodes();
    initialized = true;
    if (bgController) bgController->Initialize();
    if (topPresenter) topPresenter->Initialize();
    // The detail is only bound here; its content comes with a chosen stage, in Stage.
    if (detailPresenter) detailPresenter->Bind();
    // The callbacks may be called after this screen is gone, so they capture a checked reference
    // instead of the bare pointer and then return an empty task.
    Self self(this);
    QuestViewCallbackManager::Initialize(
        [self](QuestType type) { return self ? self->OnClickQuestButton(type) : engine::Task(); },
        [self](std::shared_ptr<MasterChapterEntity> chapter) {
            return self ? self->OnClickChapterButton(std::move(chapter)) : engine::Task();
        },
        [self](std::shared_ptr<MasterStageEntity> stage) {
            return self ? self->OnClickStageButton(std::move(stage)) : engine::Task();
        },
        [self] { return self ? self->OnClickNextStageButton() : engine::Task(); },
        [self] { return self ? self->OnClickOnceAgainButton() : engine::Task(); });
    questViewStateType = QuestViewStateType::Quest;
    SetActiveViewByQuestViewStateType();
    if (stagePresenter) stagePresenter->Initialize();
    if (chapterPresenter) chapterPresenter->Initialize();
    return {};
}

engine::Task QuestPresenter::ViewDidLoad() {
    // Home's push runs Initialize through its hook; a push without one still gets a screen.
    if (!initialized) return Initialize();
    return {};
}

// Only brings the nodes into line with the state and never changes it, so callers must set
// questViewStateType first.
void QuestPresenter::SetActiveViewByQuestViewStateType() {
    const QuestViewStateType s = questViewStateType;
    if (bgController) bgController->SetActiveBgAndCharacter(!ExQuestViewStateType::IsQuest(s));
    ShowView(topPresenter.Get(), ExQuestViewStateType::IsQuest(s));
    ShowView(chapterPresenter.Get(), ExQuestViewStateType::IsChapter(s));
    ShowView(stagePresenter.Get(), ExQuestViewStateType::IsStage(s));
    ShowView(detailPresenter.Get(), ExQuestViewStateType::IsDetail(s));
}

engine::Task QuestPresenter::OnClickQuestButton(QuestType questType) {
    selectedQuestType = questType;
    questViewStateType = QuestViewStateType::Chapter;
    if (bgController) {
        bgController->SetActiveBgAndCharacter(true);
        // The chapter is still to be picked at this step, so 0 is passed in place of an id;
        // OnClickChapterButton passes the real one.
        bgController->SetChapter(0);
    }
    SetActiveViewByQuestViewStateType();
    if (chapterPresenter) chapterPresenter->ReloadData(selectedQuestType);
    return {};
}

engine::Task QuestPresenter::OnClickChapterButton(std::shared_ptr<MasterChapterEntity> chapter) {
    if (!chapter) return {};
    selectedMasterChapter = std::move(chapter);
    selectedMasterChapter->PlayBGM();
    questViewStateType = QuestViewStateType::Stage;
    if (bgController) bgController->SetChapter(selectedMasterChapter->Id());
    SetActiveViewByQuestViewStateType();
    if (stagePresenter) stagePresenter->ReloadStageList(selectedMasterChapter);
    return {};
}

engine::Task QuestPresenter::OnClickStageButton(std::shared_ptr<MasterStageEntity> stage) {
    return Stage(Self(this), std::move(stage));
}

// Static, with its own reference to the screen, because filling the detail may suspend and the
// screen may be gone afterwards. The state changes only after the fill, so the detail is not
// switched on while it still holds the previous stage.
engine::Task QuestPresenter::Stage(Self self, std::shared_ptr<MasterStageEntity> stage) {
    if (!stage) co_return;
    self->selectedMasterStage = stage;
    if (self->detailPresenter) {
        engine::Task fill = self->detailPresenter->Initialize(stage);
        // An invalid task has nothing to wait for and must not be awaited.
        if (fill.Valid()) co_await std::move(fill);
    }
    if (!self) co_return;
    self->questViewStateType = QuestViewStateType::Detail;
    self->SetActiveViewByQuestViewStateType();
}

// State, view and list are settled before the pop, so this screen already stands on the stage list
// when the level closes. The list is reloaded for the stored chapter, where a step back from the
// detail only refreshes it.
engine::Task QuestPresenter::OnClickNextStageButton() {
    questViewStateType = QuestViewStateType::Stage;
    SetActiveViewByQuestViewStateType();
    if (stagePresenter) stagePresenter->ReloadStageList(selectedMasterChapter);
    Vornex::LevelManager::PopLevel(true);
    return {};
}

engine::Task QuestPresenter::OnClickOnceAgainButton() {
    // The view state and the selected stage stay as they are; only the detail's amulet part is
    // started anew.
    if (detailPresenter) detailPresenter->InitializeAmulet();
    return {};
}

engine::Task QuestPresenter::OnClickBackButton() {
    return Back(Self(this));
}

// One press goes one state back: Detail to Stage, Stage to Chapter, Chapter to Quest, and from
// Quest the level itself is popped. The views switch at once, but the task stays open for another
// half second, which holds whoever awaits it for that time.
engine::Task QuestPresenter::Back(Self self) {
    switch (self->questViewStateType) {
        case QuestViewStateType::Quest:
            // Dropped before the pop, since the registered callbacks lead to this screen.
            QuestViewCallbackManager::Dispose();
            Vornex::LevelManager::PopLevel(true);
            break;
        case QuestViewStateType::Chapter:
            // Home music returns on this step; the step from the stage list to the chapter list
            // leaves the music as it is.
            PlayHomeMusic();
            self->questViewStateType = QuestViewStateType::Quest;
            break;
        case QuestViewStateType::Stage:
            self->questViewStateType = QuestViewStateType::Chapter;
            if (self->chapterPresenter) self->chapterPresenter->ReloadData(self->selectedQuestType);
            break;
        case QuestViewStateType::Detail:
            self->questViewStateType = QuestViewStateType::Stage;
            if (self->stagePresenter) self->stagePresenter->RefreshStageList();
            break;
    }
    self->SetActiveViewByQuestViewStateType();
    co_await engine::WaitForSeconds(kBackWaitSeconds);
}

void QuestPresenter::PlayChapterMusic() const {
    if (selectedMasterChapter) selectedMasterChapter->PlayBGM();
}

engine::Task QuestPresenter::ViewWillAppear() {
    return Appear(Self(this));
}

// Restores the music that belongs to the current state, since another level may have played its
// own in the meantime. The detail also reloads its data and sets the background again for the
// stored chapter.
engine::Task QuestPresenter::Appear(Self self) {
    SoundManager::StopAllVoice();
    switch (self->questViewStateType) {
        case QuestViewStateType::Quest:
        case QuestViewStateType::Chapter:
            PlayHomeMusic();
            break;
        case QuestViewStateType::Stage:
            self->PlayChapterMusic();
            break;
        case QuestViewStateType::Detail:
            self->PlayChapterMusic();
            if (self->detailPresenter) {
                engine::Task refresh = self->detailPresenter->RefreshView();
                if (refresh.Valid()) co_await std::move(refresh);
            }
            // The refresh may have suspended, so the screen is checked again before its background
            // is touched.
            if (!self) co_return;
            if (self->bgController) {
                self->bgController->SetActiveBgAndCharacter(true);
                if (self->selectedMasterChapter)
                    self->bgController->SetChapter(self->selectedMasterChapter->Id());
            }
            break;
    }
}

engine::Task QuestPresenter::RefreshView() {
    if (detailPresenter) return detailPresenter->RefreshView();
    return {};
}

engine::Task QuestPresenter::ViewDidCreate() {
    if (topPresenter) topPresenter->ViewDidCreate();
    if (detailPresenter) detailPresenter->ViewDidCreate();
    return {};
}

engine::Task QuestPresenter::ViewWillUnload() {
    // QuestMiniCharacter loads its skeletons under this same category, so the map's figures must
    // no longer be needed when this runs.
    Vornex::AssetBundleRepository::UnloadAllByCategoryAssetBundle(
        std::string(Vornex::ExEnum::NameOf(AssetBundleCategoryType::Quest)), true);
    return {};
}

}  // namespace Tarvik
