/*
 * Draws one mission list row from a cell it takes over. Initialize binds the scene fields on first
 * use, stores the cell and then sets each text, gauge and mark from it, so calling it again
 * redraws the row for another mission.
 */
#include "game/home/mission/MissionListCellPresenter.h"

namespace Tarvik {

namespace {
template <class C>
void Show(const engine::Ref<C>& ref, bool active) {
    if (!ref) return;
    if constexpr (std::is_same_v<C, engine::Node>)
        ref->SetActive(active);
    else
        ref->GetNode()->SetActive(active);
}
}  // namespace

void MissionListCellPresenter::Bind() {
    if (bound_) return;
    SetFieldsFromSceneNodes();
    bound_ = true;
}

void MissionListCellPresenter::Initialize(MissionListCellData cellData) {
    Bind();
    missionListCellInfo = std::move(cellData);
    // Works on the stored cell, as the parameter has been moved from; the fill amount computed
    // here is kept with it.
    auto& cell = *missionListCellInfo;
    if (missionTitleText) missionTitleText->SetText(cell.GetMissionTitle());
    if (missionConditionText) missionConditionText->SetText(cell.GetMissionDescriptin());
    if (missionRewardText) missionRewardText->SetText(cell.GetRewardName());
    if (missionIconImage) {
        const std::string icon = cell.GetMissionIcon();
        // A reward without an icon hides the image, so a reused row does not show the previous
        // one.
        missionIconImage->GetNode()->SetActive(!icon.empty());
        if (!icon.empty()) missionIconImage->SetSprite(icon);
    }
    if (missionProgressText) missionProgressText->SetText(cell.GetMissionProgressToString());
    Show(changeButton, cell.IsShowChangeButton());
    // The fill amount can exceed 1, so it is limited here.
    if (missionProgressFillImage)
        missionProgressFillImage->SetFillAmount(std::min(1.0f, cell.GetMissionFillAmount()));
    const bool claimable = cell.IsReceivable();
    Show(clearMarkObject, claimable);
    Show(receiveButton, claimable);
    Show(blockImage, cell.IsUserMissionReceived());
    Show(getMarkObject, cell.IsUserMissionReceived());
}

}  // namespace Tarvik
