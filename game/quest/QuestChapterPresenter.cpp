/*
 * Rebuilds the chapter list for a quest type: it gathers the valid rows, switches the two campaign
 * marks, sorts, and gives each row a fresh cell. Initialize hides the template cell that
 * ReloadData copies.
 */
#include "game/quest/QuestChapterPresenter.h"

#include <algorithm>

#include "framework/ext/ExSceneNode.h"
#include "game/data/master/MasterCampaignRepository.h"
#include "game/data/master/MasterChapterRepository.h"

namespace Tarvik {

void QuestChapterPresenter::Initialize() {
    SetFieldsFromSceneNodes();
    if (questChapterCellView) questChapterCellView->GetNode()->SetActive(false);
}

void QuestChapterPresenter::ReloadData(QuestType questType) {
    auto valid = MasterChapterRepository::FindAllValidDataByQuestType(questType);
    masterChapterList.clear();
    if (valid)
        for (auto& row : *valid)
            if (row) masterChapterList.push_back(row);
    Vornex::ExSceneNode::SafeSetActive(
        campaignStaminaObject.Get(),
        MasterCampaignRepository::EnableHarfStaminaByQuestTypeId(questType));
    Vornex::ExSceneNode::SafeSetActive(
        campaignExpObject.Get(), MasterCampaignRepository::EnableDoubleExpByQuestTypeId(questType));
    // The stable sort keeps the repository's order among equals: priorities 1, 3, 3 become 3, 3, 1
    // with the two 3s in their former order.
    std::stable_sort(masterChapterList.begin(), masterChapterList.end(),
                     [](const auto& a, const auto& b) { return a->Priority() > b->Priority(); });
    auto made = cells_.Rebuild(questChapterCellView.Get(), masterChapterList.size());
    for (std::size_t i = 0; i < made.size(); ++i) {
        // Initialize comes first, since SetData writes through the fields it binds.
        made[i]->Initialize();
        made[i]->SetData(masterChapterList[i]);
    }
    if (questChapterScroller) questChapterScroller->SetVerticalNormalizedPosition(1);
}

}  // namespace Tarvik
