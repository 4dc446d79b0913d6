// A row of the master Mission table: a mission: its category, condition, prerequisites and reward.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/data/master/MasterColumns.h"
#include "game/data/master/MasterRowDeclarations.h"
#include "game/shell/core/enums/MissionAchievementType.h"
#include "game/shell/core/enums/MissionCategoryType.h"
#include "game/shell/core/enums/RelationType.h"

#define TARVIK_MASTER_MISSION_COLUMNS(COL, DATE)                                \
    COL(::Tarvik::MissionCategoryType, categoryId, CategoryId)                  \
    COL(std::int32_t, typeId, TypeId)                                           \
    COL(std::int64_t, requiredStageId, RequiredStageId)                         \
    COL(std::int64_t, requiredMissionId, RequiredMissionId)                     \
    COL(::Tarvik::MissionAchievementType, achievementTypeId, AchievementTypeId) \
    COL(std::int32_t, option1, Option1)                                         \
    COL(std::int32_t, option2, Option2)                                         \
    COL(::Tarvik::RelationType, relationTypeId, RelationTypeId)                 \
    COL(std::int64_t, relationMasterId, RelationMasterId)                       \
    COL(std::int32_t, rewardQuantity, RewardQuantity)                           \
    DATE(startDate, StartDate)                                                  \
    DATE(endDate, EndDate)                                                      \
    COL(std::optional<std::string>, name, Name)                                 \
    COL(std::optional<std::string>, description, Description)                   \
    COL(std::int32_t, priority, Priority)

namespace Tarvik {

class MasterMissionEntity final : public Vornex::EntityBase<MasterMissionEntity> {
    TARVIK_MASTER_ROW(MasterMissionEntity, TARVIK_MASTER_MISSION_COLUMNS, true)

    // "{0} × {1}": the reward's name (character, item or scenario) and its quantity.
    std::string RewardToString() const;
    // The target count by achievement type: option2 for the types whose option1 names what
    // is counted, option1 for the others, 0 outside the known types.
    std::int32_t RequiredMissionClearCount() const;
    // The reward item's icon or reward character's battle icon; null for a scenario reward.
    std::shared_ptr<engine::Texture2D> LoadMissionIcon() const;
};

}  // namespace Tarvik
