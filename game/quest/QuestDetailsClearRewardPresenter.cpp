/*
 * Lists the rewards of a stage in a scrolling pop-up. Initialize collects the stage's reward rows
 * and adds up their weights, and ReloadData then builds one cell per row, each getting its row and
 * the common sum to work out its chance. RefreshView rebuilds the cells from the stored rows
 * without looking them up again.
 */
#include "game/quest/QuestDetailsClearRewardPresenter.h"

#include <string>

#include "framework/screens/LevelManager.h"
#include "game/data/master/MasterStageEntity.h"
#include "game/data/master/MasterStageRewardRepository.h"
#include "game/quest/QuestRules.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

void QuestStageRewardCellView::SetData(const MasterStageRewardEntity* row, std::int32_t sumWeight) {
    if (!row) return;
    SetFieldsFromSceneNodes();
    if (rewardNameText) rewardNameText->SetText(row->GetStageRewardName());
    if (rewardQuantityText) rewardQuantityText->SetText(row->QuantityToString());
    // The chance needs both numbers: with weights 50, 30 and 20, the second cell passes 30 and the
    // sum 100.
    if (probabilityText)
        probabilityText->SetText(QuestRules::ProbabilityText(row->Weight(), sumWeight));
    if (iconImage)
        iconImage->SetSprite(QuestRules::RewardIcon(row->RelationId(), row->RelationMasterId()));
}

engine::Task QuestDetailsClearRewardPresenter::ViewDidLoad() {
    SetFieldsFromSceneNodes();
    // The cell in the scene is the template for the list and must not show up as an empty entry.
    if (questStageRewardCellView) questStageRewardCellView->GetNode()->SetActive(false);
    return {};
}

engine::Task QuestDetailsClearRewardPresenter::Initialize(
    std::shared_ptr<MasterStageEntity> stage) {
    SetFieldsFromSceneNodes();
    // List and sum start afresh, or a second call would add to the first and make every chance too
    // small.
    masterStageRewardList.clear();
    sumWeight = 0;
    if (stage)
        if (auto rows = MasterStageRewardRepository::FindAllByStageId(stage->Id()))
            for (auto& row : *rows)
                if (row) masterStageRewardList.push_back(row);
    // Adds up only the rows that are listed, as null rows were left out above, so the sum matches
    // the cells.
    for (const auto& row : masterStageRewardList) sumWeight += row->Weight();
    ReloadData();
    return {};
}

engine::Task QuestDetailsClearRewardPresenter::RefreshView() {
    ReloadData();
    return {};
}

// Cell i shows row i, so the cells follow the order of the repository's rows.
void QuestDetailsClearRewardPresenter::ReloadData() {
    auto made = cells_.Rebuild(questStageRewardCellView.Get(), masterStageRewardList.size());
    for (std::size_t i = 0; i < made.size(); ++i)
        made[i]->SetData(masterStageRewardList[i].get(), sumWeight);
    // Scrolls back to the top after the cells are in place, so a refresh also loses the old
    // position.
    if (questStageRewardScroller) questStageRewardScroller->SetVerticalNormalizedPosition(1);
}

engine::Task QuestDetailsClearRewardPresenter::ViewDidCreate() {
    SubscribeButtonLoop(&QuestDetailsClearRewardPresenter::OnClickCloseButton);
    return {};
}

engine::Task QuestDetailsClearRewardPresenter::OnClickCloseButton() {
    return Close(engine::Ref(this));
}

engine::Task QuestDetailsClearRewardPresenter::Close(
    engine::Ref<QuestDetailsClearRewardPresenter> self) {
    // The click is awaited first, then the pop-up is tested before it is used again.
    co_await self->OnAnimationClickAsCoroutine(self->closeButton.Get());
    if (!self || !IsTapTarget(self->closeButton.Get())) co_return;
    SoundManager::Play(SoundNameEnumExtensions::ClipName(SoundNameEnum::SeClose001));
    Vornex::LevelManager::PopForefrontLevel(false);
}

}  // namespace Tarvik
