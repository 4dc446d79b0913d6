/*
 * Resolves a login bonus reward's icon and name from its relation kind and master id, and searches
 * the reward table for the next rewarded day.
 */
#include "game/data/master/MasterLoginBonusRewardEntity.h"

#include "engine/render/Texture2D.h"
#include "game/data/master/MasterLoginBonusRewardRepository.h"
#include "game/data/master/MasterRewardReference.h"

namespace Tarvik {

std::shared_ptr<engine::Texture2D> MasterLoginBonusRewardEntity::LoadLoginBonusIcon(
    AssetBundleCategoryType category) const {
    return MasterRewardReference::Icon(relationId, relationMasterId, category);
}

std::string MasterLoginBonusRewardEntity::GetRewardName() const {
    return MasterRewardReference::Name(relationId, relationMasterId);
}

std::string MasterLoginBonusRewardEntity::RewardQuantityToString() const {
    return "×" + std::to_string(rewardQuantity);
}

std::string MasterLoginBonusRewardEntity::NextTotalLoginBonus() const {
    // The id is fixed, so bonus 2 is searched even when this row belongs to another bonus.
    auto rows = MasterLoginBonusRewardRepository::FindAllByLoginBonusId(2);
    if (!rows) return {};
    // Points into rows, which must stay alive until the text is built.
    const MasterLoginBonusRewardEntity* next = nullptr;
    for (auto& row : *rows) {
        if (row->LoginBonusNumber() <= loginBonusNumber) continue;
        // Keeps the smallest later day, so table order does not matter: from day 5, rows 10, 7 and
        // 3 give 7.
        if (!next || row->LoginBonusNumber() < next->LoginBonusNumber()) next = row.get();
    }
    if (!next) return {};
    return "次の通算ログインボーナスは" + std::to_string(next->LoginBonusNumber()) + "日目です";
}

}  // namespace Tarvik
