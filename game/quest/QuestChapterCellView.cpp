/*
 * Shows one chapter in a list cell and runs a coroutine that waits for taps on it. SetData stores
 * the chapter and redraws the cell. Initialize and OnEnable both go through Arm, which starts the
 * tap loop only while none is running. The loop reads the stored chapter at the moment of the tap
 * and hands it to the callback that QuestViewCallbackManager supplies.
 */
#include "game/quest/QuestChapterCellView.h"

#include <string>

#include "framework/ext/ExSceneNode.h"
#include "framework/time/ServerTime.h"
#include "framework/trigger/ExTrigger.h"
#include "game/data/master/MasterChapterEntity.h"
#include "game/data/master/MasterStageRepository.h"
#include "game/data/user/UserStageRepository.h"
#include "game/quest/QuestRules.h"
#include "game/quest/QuestStageCounts.h"
#include "game/shell/ui/presenter/QuestViewCallbackManager.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

void QuestChapterCellView::Initialize() {
    SetFieldsFromSceneNodes();
    initialized_ = true;
    Arm();
}

void QuestChapterCellView::Arm() {
    // The list activates a copy before calling its Initialize, so OnEnable can arrive here with
    // the fields not yet bound; the flag holds the loop back until then.
    if (!initialized_ || loop_.IsRunning() || !GetNode() || !GetNode()->ActiveInHierarchy()) return;
    loop_ = StartCoroutine(OnClickChapterButton(engine::Ref(this)));
}

void QuestChapterCellView::SetData(std::shared_ptr<MasterChapterEntity> chapter) {
    if (!chapter) return;
    masterChapter = std::move(chapter);
    RefreshCellView();
}

void QuestChapterCellView::RefreshCellView() {
    if (!masterChapter) return;
    GetNode()->SetActive(true);
    if (categoryNameText) categoryNameText->SetText(masterChapter->CategoryName().value_or(""));
    if (chapterNameText) chapterNameText->SetText(masterChapter->Name().value_or(""));
    auto released = MasterStageRepository::FindAllRelesedStageByChapterId(masterChapter->Id());
    // The left number is counted over the released stages, the right one is looked up for the
    // chapter id: 5 and 12 read 5/12.
    if (clearMissionCountText)
        clearMissionCountText->SetText(
            std::to_string(QuestStageCounts::ClearedChallenges(released)) + "/" +
            std::to_string(
                MasterStageRepository::GetAllChallengeCountByChapterId(masterChapter->Id())));
    Vornex::ExSceneNode::SafeSetActive(newIcon.Get(), QuestStageCounts::AnyUnplayed(released));
    SetTime();
}

void QuestChapterCellView::SetTime() {
    if (!masterChapter) return;
    const bool display = masterChapter->IsDisplayTime();
    Vornex::ExSceneNode::SafeSetActive(periodObject.Get(), display);
    if (display && periodText)
        periodText->SetText(
            QuestRules::ChapterRemainingTime(*masterChapter, Vornex::ServerTime::Now()));
}

engine::Task QuestChapterCellView::OnClickChapterButton(engine::Ref<QuestChapterCellView> self) {
    while (self) {
        engine::Button* button = self->chapterButton.Get();
        if (!button) co_return;
        engine::TaskHandle click = Vornex::ExTrigger::OnClickAsCoroutine(button);
        co_await click;
        // The cell may be destroyed during the wait, so self is tested again before use.
        if (!self || !self->masterChapter) co_return;
        // A wait also ends when the list is hidden: only a standing button was tapped.
        if (!TarvikPresenter::IsTapTarget(button)) {
            co_await engine::NextFrame();
            continue;
        }
        auto callback = QuestViewCallbackManager::OnClickChapterButton();
        if (!callback) continue;
        SoundManager::Play(SoundNameEnumExtensions::ClipName(SoundNameEnum::SeOk001));
        engine::Task step = callback(self->masterChapter);
        // The callback's task is awaited to its end before the loop listens again, so a second tap
        // cannot start it twice.
        if (step.Valid()) co_await std::move(step);
        co_await engine::NextFrame();
    }
}

}  // namespace Tarvik
