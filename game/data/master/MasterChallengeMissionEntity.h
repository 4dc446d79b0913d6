// A row of the master challenge missions: one goal of a stage and its reward.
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
#include "game/shell/core/enums/ChallengeMissionType.h"
#include "game/shell/core/enums/RelationType.h"

#define TARVIK_MASTER_CHALLENGE_MISSION_COLUMNS(COL, DATE)                          \
    COL(std::int64_t, stageId, StageId)                                             \
    COL(::Tarvik::ChallengeMissionType, challengeMissionType, ChallengeMissionType) \
    COL(std::int32_t, option, Option)                                               \
    COL(::Tarvik::RelationType, relationId, RelationId)                             \
    COL(std::int64_t, relationMasterId, RelationMasterId)                           \
    COL(std::int32_t, quantity, Quantity)

namespace Tarvik {

class MasterChallengeMissionEntity final : public Vornex::EntityBase<MasterChallengeMissionEntity> {
    TARVIK_MASTER_ROW(MasterChallengeMissionEntity, TARVIK_MASTER_CHALLENGE_MISSION_COLUMNS, true)

    // The condition as the player reads it; empty text for an unknown type.
    std::string ToContentsString() const;
    std::shared_ptr<engine::Texture2D> LoadRewardIconSprite(AssetBundleCategoryType category) const;
};

}  // namespace Tarvik
