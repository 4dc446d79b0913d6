// A row of the master stage rewards: one possible drop of a stage and its weight.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Texture2D.h"
#include "game/data/master/MasterColumns.h"
#include "game/data/master/MasterRowDeclarations.h"
#include "game/shell/core/enums/AssetBundleCategoryType.h"
#include "game/shell/core/enums/RelationType.h"

// relationId and relationMasterId work as a pair: the icon and name lookups pass both, so changing
// one alone points the row at a different reward. Neither lookup uses quantity or weight.
#define TARVIK_MASTER_STAGE_REWARD_COLUMNS(COL, DATE)     \
    COL(std::int64_t, stageId, StageId)                   \
    COL(::Tarvik::RelationType, relationId, RelationId)   \
    COL(std::int64_t, relationMasterId, RelationMasterId) \
    COL(std::int32_t, quantity, Quantity)                 \
    COL(std::int32_t, weight, Weight)

namespace Tarvik {

class MasterStageRewardEntity final : public Vornex::EntityBase<MasterStageRewardEntity> {
    TARVIK_MASTER_ROW(MasterStageRewardEntity, TARVIK_MASTER_STAGE_REWARD_COLUMNS, true)

    std::string QuantityToString() const;
    // The category is handed on unchanged to the icon lookup, so the caller chooses it; the row
    // holds no category of its own.
    std::shared_ptr<engine::Texture2D> LoadMasterStageRewardIcon(
        AssetBundleCategoryType category) const;
    std::string GetStageRewardName() const;
};

}  // namespace Tarvik
