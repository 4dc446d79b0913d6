/*
 * Draws one stage cell from master and user data and runs the coroutine that answers its taps.
 * SetData stores the stage and the list's selection function, then redraws, while Arm starts the
 * tap loop once the fields are bound and the node is active. A tap goes through a fixed order:
 * select and snap, a pause if the selection changed, the stamina check, then the callback
 * registered with QuestViewCallbackManager.
 */
#include "game/quest/QuestStageListCellView.h"

#include <string>

#include "framework/ext/ExSceneNode.h"
#include "framework/trigger/ExTrigger.h"
#include "game/data/master/MasterStageEntity.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/data/user/UserStageRepository.h"
#include "game/quest/QuestRules.h"
#include "game/quest/QuestStageCounts.h"
#include "game/shell/ui/dialogs/DialogWait.h"
#include "game/shell/ui/presenter/QuestViewCallbackManager.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

namespace {

void Play(SoundNameEnum sound) {
    SoundManager::Play(SoundNameEnumExtensions::ClipName(sound));
}

}  // namespace

void QuestStageListCellView::Initialize() {
    SetFieldsFromSceneNodes();
    initialized_ = true;
    Arm();
}

void QuestStageListCellView::Arm() {
    // Initialize and OnEnable both come here, in either order. The running test keeps a second
    // loop from answering the same tap twice, and an inactive cell is left for its next OnEnable.
    if (!initialized_ || loop_.IsRunning() || !GetNode() || !GetNode()->ActiveInHierarchy()) return;
    loop_ = StartCoroutine(OnClickStageButton(engine::Ref(this)));
}

void QuestStageListCellView::SetData(std::shared_ptr<MasterStageEntity> stage,
                                     SelectStageAndSnap select) {
    masterStage = std::move(stage);
    selectStageAndSnap = std::move(select);
    RefreshCellView();
}

void QuestStageListCellView::RefreshCellView() {
    if (!masterStage) return;
    const std::int64_t id = masterStage->Id();
    if (stageNameText) stageNameText->SetText(masterStage->Name().value_or(""));
    if (stageNumberText) stageNumberText->SetText(masterStage->Information().value_or(""));
    if (consumeStaminaText)
        consumeStaminaText->SetText(std::to_string(QuestRules::ConsumeStamina(*masterStage)));
    Vornex::ExSceneNode::SafeSetActive(iconNew.Get(), !UserStageRepository::FindByStageId(id));
    // The icons fill up from the first: a quantity of 2 shows treasure01 and treasure02, and
    // anything above 2 shows all three.
    const std::int32_t rewards = masterStage->TotalRewardQuantity();
    Vornex::ExSceneNode::SafeSetActive(treasure01.Get(), rewards > 0);
    Vornex::ExSceneNode::SafeSetActive(treasure02.Get(), rewards > 1);
    Vornex::ExSceneNode::SafeSetActive(treasure03.Get(), rewards > 2);
    engine::Node* missions[] = {mission01.Get(), mission02.Get(), mission03.Get()};
    // Challenge types run from 1 to 3 while the array starts at 0, hence type - 1.
    for (int type = 1; type <= 3; ++type) {
        engine::Node* icon = missions[type - 1];
        Vornex::ExSceneNode::SafeSetActive(icon, QuestStageCounts::HasChallenge(id, type));
        if (icon)
            Vornex::ExSceneNode::SafeSetActive(icon->Find("ClearIcon"),
                                               QuestStageCounts::IsChallengeCleared(id, type));
    }
}

engine::Task QuestStageListCellView::OnClickStageButton(engine::Ref<QuestStageListCellView> self) {
    while (self) {
        engine::Button* button = self->stageButton.Get();
        if (!button) co_return;
        engine::TaskHandle click = Vornex::ExTrigger::OnClickAsCoroutine(button);
        co_await click;
        // The cell may have been destroyed during the wait, so the reference is tested again
        // before its members are read.
        if (!self || !self->masterStage) co_return;
        if (!TarvikPresenter::IsTapTarget(button)) {
            co_await engine::NextFrame();
            continue;
        }
        Play(SoundNameEnum::SeOk001);
        // A local copy keeps this tap on the stage that was tapped, even if SetData gives the cell
        // another one during the waits below.
        auto stage = self->masterStage;
        // False comes back when the stored selection is already this number, or when no function
        // was set; the detail then opens without the pause.
        const bool changed =
            self->selectStageAndSnap && self->selectStageAndSnap(stage->StageNumber());
        if (changed) co_await engine::WaitForSeconds(kSelectWaitSeconds);
        if (!self) co_return;
        const std::int32_t cost = QuestRules::ConsumeStamina(*stage);
        auto account = UserBasicInfoRepository::GetCurrentUser();
        // The cost is held against the maximum stamina, not the current amount: a maximum of 20
        // passes for a cost of 20 and stops for 21.
        if (!account || account->MaxStamina() < cost) {
            Play(SoundNameEnum::SeOpen001);
            co_await DialogWait::ShowOk(kMaxStaminaTitle, kMaxStaminaMessage);
            continue;
        }
        auto callback = QuestViewCallbackManager::OnClickStageButton();
        if (!callback) continue;
        engine::Task step = callback(stage);
        // Waiting for the callback's task to end means the loop does not listen for another tap
        // while the step runs.
        if (step.Valid()) co_await std::move(step);
        co_await engine::NextFrame();
    }
}

}  // namespace Tarvik
