/*
 * Formats a stage reward for display; its icon and name are resolved by MasterRewardReference from
 * the relation type and id together.
 */
#include "game/data/master/MasterStageRewardEntity.h"

#include "game/data/master/MasterRewardReference.h"

namespace Tarvik {

std::string MasterStageRewardEntity::QuantityToString() const {
    // A quantity of 3 reads "×3".
    return "×" + std::to_string(quantity);
}

std::shared_ptr<engine::Texture2D> MasterStageRewardEntity::LoadMasterStageRewardIcon(
    AssetBundleCategoryType category) const {
    return MasterRewardReference::Icon(relationId, relationMasterId, category);
}

std::string MasterStageRewardEntity::GetStageRewardName() const {
    return MasterRewardReference::Name(relationId, relationMasterId);
}

}  // namespace Tarvik
