// A row of the master LoginBonusReward table: the reward of one day of a login bonus.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/data/master/MasterColumns.h"
#include "game/data/master/MasterRowDeclarations.h"
#include "game/shell/core/enums/AssetBundleCategoryType.h"
#include "game/shell/core/enums/RelationType.h"

#define TARVIK_MASTER_LOGIN_BONUS_REWARD_COLUMNS(COL, DATE) \
    COL(std::int64_t, loginBonusId, LoginBonusId)           \
    COL(std::int32_t, loginBonusNumber, LoginBonusNumber)   \
    COL(::Tarvik::RelationType, relationId, RelationId)     \
    COL(std::int64_t, relationMasterId, RelationMasterId)   \
    COL(std::int32_t, rewardQuantity, RewardQuantity)

namespace Tarvik {

class MasterLoginBonusRewardEntity final : public Vornex::EntityBase<MasterLoginBonusRewardEntity> {
    TARVIK_MASTER_ROW(MasterLoginBonusRewardEntity, TARVIK_MASTER_LOGIN_BONUS_REWARD_COLUMNS, true)

    // The reward item's or character's icon; null for another kind or a missing row.
    std::shared_ptr<engine::Texture2D> LoadLoginBonusIcon(AssetBundleCategoryType category) const;
    // The item's or character's name; empty for another kind (scenarios too) or a missing row.
    std::string GetRewardName() const;
    // "×" and the quantity, no space between.
    std::string RewardQuantityToString() const;
    // The next day of the cumulative bonus (id 2) after this row's day that has a reward, as
    // its announcement; empty text when there is none.
    std::string NextTotalLoginBonus() const;
};

}  // namespace Tarvik
