/*
 * Lists a chapter's released stages newest first and keeps the selected one in step across the
 * scroll position, the cell highlight and the map's figure. With count stages, number n sits at
 * data index count - n, which takes the numbers to run from 1 to count. Selections live in
 * LocalUserEntity by chapter id, so they outlast a reload of the list. Cell taps and lifted
 * fingers both store a number through ChangeSelectedStage and then snap, and the snap updates the
 * scroller, the cells and the map trigger. Initialize has to bind the fields before a chapter is
 * loaded.
 */
#include "game/quest/QuestStagePresenter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/input/Input.h"
#include "framework/ext/ExSceneNode.h"
#include "game/data/local/LocalUserEntity.h"
#include "game/data/master/MasterCampaignRepository.h"
#include "game/data/master/MasterChapterEntity.h"
#include "game/data/master/MasterStageEntity.h"
#include "game/data/master/MasterStageRepository.h"
#include "game/quest/QuestMapCharacterMoveTrigger.h"
#include "game/quest/QuestMiniCharacter.h"
#include "game/quest/QuestStageCounts.h"
#include "game/quest/QuestStageMapChangeAnimator.h"

namespace Tarvik {

void QuestStagePresenter::Initialize() {
    SetFieldsFromSceneNodes();
    // This cell is the source handed to Rebuild for the rows, so it is hidden itself.
    if (stageListCellView) stageListCellView->GetNode()->SetActive(false);
    // The list's panel plays the map's change openings.
    if (stageListScroller) {
        engine::Node* panel = stageListScroller->GetNode();
        mapChangeAnimator = engine::Ref<QuestStageMapChangeAnimator>(
            panel->GetOrAddComponent<QuestStageMapChangeAnimator>());
        // SetTarget takes the panel's present position as its home, so this has to run while the
        // panel is at rest.
        mapChangeAnimator->SetTarget(panel->GetComponent<engine::RectTransform>());
    }
    // Passes null when there is no scroller, since no animator was made.
    QuestMapCharacterMoveTrigger::SetStageMapChangeAnimator(mapChangeAnimator.Get());
}

QuestStageMapChangeAnimator* QuestStagePresenter::MapChangeAnimator() const {
    return mapChangeAnimator.Get();
}

void QuestStagePresenter::Update() {
    // The release counts wherever on the screen it happens, as long as this node is active.
    if (engine::Input::GetMouseButtonUp(0) && GetNode()->ActiveInHierarchy()) ReleaseTest();
}

// Reverses the snap's formula by rounding to the nearest index. With 5 stages and a position of
// 0.6, (1 - 0.6) * 4 = 1.6 rounds to index 2, which is stage 3.
std::int64_t QuestStagePresenter::CalculateStageNumber() const {
    const auto count = static_cast<std::int64_t>(releasedUserStageList.size());
    if (count == 0) return 0;
    if (count == 1 || !stageListScroller) return count;
    // The snap puts data index d at the normalised position 1 - d / (count - 1).
    const float position = std::clamp(stageListScroller->VerticalNormalizedPosition(), 0.0f, 1.0f);
    const auto dataIndex =
        static_cast<std::int64_t>(std::lround((1.0f - position) * static_cast<float>(count - 1)));
    return count - std::clamp<std::int64_t>(dataIndex, 0, count - 1);
}

void QuestStagePresenter::ReleaseTest() {
    const auto count = static_cast<std::int64_t>(releasedUserStageList.size());
    if (count == 0 || !selectedMasterChapter || !stageListScroller) return;
    // A list that fits its viewport never leaves its snap: a lift there selects nothing.
    engine::RectTransform* content = stageListScroller->Content();
    engine::RectTransform* viewport = stageListScroller->Viewport();
    // A scroll view without a viewport of its own is measured by its own rectangle.
    if (!viewport) viewport = stageListScroller->GetNode()->GetComponent<engine::RectTransform>();
    if (!content || !viewport || content->GetRect().height <= viewport->GetRect().height) return;
    const std::int64_t s = CalculateStageNumber();
    const std::int64_t v = SelectedValue();
    // The newest stage is stored as kNewest, so it has to be compared in that form. With 5 stages
    // and kNewest stored, standing on 5 is no change, while standing on 4 is one.
    const bool changed = s == count ? v != kNewest : v != s;
    if (!changed) return;
    // Leftover scroll inertia would otherwise carry the list away from the position the snap sets.
    stageListScroller->StopMovement();
    ChangeSelectedStage(s);
    SnapToSelectedStage();
}

void QuestStagePresenter::ReloadStageList(std::shared_ptr<MasterChapterEntity> masterChapter) {
    selectedMasterChapter = std::move(masterChapter);
    // Emptied before the null test, so a null chapter leaves an empty list and not the previous
    // chapter's stages.
    releasedUserStageList.clear();
    cells_.Clear();
    if (!selectedMasterChapter) return;
    const std::int64_t chapterId = selectedMasterChapter->Id();
    auto& selections = LocalUserEntity::SelectedStages();
    // Written just for a chapter without an entry; a chapter opened before keeps its selection.
    if (!selections.contains(chapterId)) selections[chapterId] = kNewest;
    if (categoryNameText)
        categoryNameText->SetText(selectedMasterChapter->CategoryName().value_or(""));
    if (chapterNameText) chapterNameText->SetText(selectedMasterChapter->Name().value_or(""));
    QuestMiniCharacter::Show(selectedMasterChapter->MiniCharacterId(), skeletonGraphicPlayer.Get(),
                             miniCharacterImage.Get());
    const QuestType questType = selectedMasterChapter->QuestTypeId();
    Vornex::ExSceneNode::SafeSetActive(
        campaignStaminaObject.Get(),
        MasterCampaignRepository::EnableHarfStaminaByQuestTypeId(questType));
    Vornex::ExSceneNode::SafeSetActive(
        campaignExpObject.Get(), MasterCampaignRepository::EnableDoubleExpByQuestTypeId(questType));
    releasedUserStageList = MasterStageRepository::FindAllRelesedStageByChapterId(chapterId);
    // Null entries go before anything is counted, because stage numbers are worked out from the
    // list's size.
    std::erase(releasedUserStageList, nullptr);
    // Has to follow the loading of the released stages, as the cleared count runs over that list.
    // The total comes from the chapter id, giving a text such as "3/15".
    if (clearMissionCountText)
        clearMissionCountText->SetText(
            std::to_string(GetChallengeMissionClearCount()) + "/" +
            std::to_string(MasterStageRepository::GetAllChallengeCountByChapterId(chapterId)));
    if (releasedUserStageList.empty()) return;
    // Puts the newest stage at index 0, the order that the index arithmetic, the cells and the
    // scroll position rely on.
    std::reverse(releasedUserStageList.begin(), releasedUserStageList.end());
    auto made = cells_.Rebuild(stageListCellView.Get(), releasedUserStageList.size());
    // The cells' functions hold this reference and test it, so a tap after the presenter is gone
    // returns false and touches nothing.
    engine::Ref<QuestStagePresenter> self(this);
    for (std::size_t i = 0; i < made.size(); ++i) {
        made[i]->Initialize();
        made[i]->SetData(releasedUserStageList[i], [self](std::int64_t n) {
            return self && self->ChangeSelectedStageAndSnap(n);
        });
    }
    SnapToSelectedStage();
}

void QuestStagePresenter::RefreshStageList() {
    for (QuestStageListCellView* cell : cells_.Cells()) cell->RefreshCellView();
    SnapToSelectedStage();
}

// Gives the stored value as it is, kNewest included, and adds no entry when the chapter has none.
std::int64_t QuestStagePresenter::SelectedValue() const {
    if (!selectedMasterChapter) return kNewest;
    auto& selections = LocalUserEntity::SelectedStages();
    auto it = selections.find(selectedMasterChapter->Id());
    return it == selections.end() ? kNewest : it->second;
}

std::int64_t QuestStagePresenter::SelectedStageNumber() const {
    const std::int64_t v = SelectedValue();
    // Turns kNewest into a real number: 5 with five released stages, 0 with an empty list.
    return v == kNewest ? static_cast<std::int64_t>(releasedUserStageList.size()) : v;
}

// Storing the newest stage as kNewest lets the selection move on with new releases: 5 of 5 is kept
// as -1 and reads as 6 once a sixth stage is out.
void QuestStagePresenter::ChangeSelectedStage(std::int64_t stageNumber) {
    if (!selectedMasterChapter) return;
    const auto count = static_cast<std::int64_t>(releasedUserStageList.size());
    LocalUserEntity::ChangeSelectedStage(selectedMasterChapter->Id(),
                                         stageNumber == count ? kNewest : stageNumber);
}

void QuestStagePresenter::SnapToSelectedStage() {
    SnapToStageNumber(SelectedStageNumber());
}

bool QuestStagePresenter::ChangeSelectedStageAndSnap(std::int64_t stageNumber) {
    if (SelectedValue() == stageNumber) {
        SnapToSelectedStage();
        return false;
    }
    ChangeSelectedStage(stageNumber);
    SnapToSelectedStage();
    return true;
}

void QuestStagePresenter::SnapToStageNumber(std::int64_t stageNumber) {
    const auto count = static_cast<std::int64_t>(releasedUserStageList.size());
    if (count == 0) return;
    // A stored number past the released stages (a changed table) stands on the newest.
    const std::int64_t dataIndex = std::clamp<std::int64_t>(count - stageNumber, 0, count - 1);
    // A single stage is left out because count - 1 would divide by zero. With 5 stages, number 4
    // is index 1 and scrolls to 1 - 1/4 = 0.75, where 1 is the top.
    if (stageListScroller && count > 1)
        stageListScroller->SetVerticalNormalizedPosition(1.0f - static_cast<float>(dataIndex) /
                                                                    static_cast<float>(count - 1));
    auto cells = cells_.Cells();
    // Sets the sprite on all cells, so the earlier selection loses its light panel in the same
    // pass.
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (auto* image = cells[i]->GetNode()->GetComponent<engine::Image>())
            image->SetSprite(static_cast<std::int64_t>(i) == dataIndex ? "Kit/panel_light"
                                                                       : "Kit/panel_dark");
    // The map counts from the oldest stage at 0, the reverse of the list: with 5 stages, index 1
    // becomes 3, which is stage 4.
    QuestMapCharacterMoveTrigger::QuestMapChangeAndMoveAnimStart(
        static_cast<int>(count - 1 - dataIndex));
}

std::int32_t QuestStagePresenter::GetChallengeMissionClearCount() const {
    return QuestStageCounts::ClearedChallenges(releasedUserStageList);
}

}  // namespace Tarvik
