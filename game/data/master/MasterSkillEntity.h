// A row of the master skills: a special skill of a character or enemy.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <vector>
#include "engine/render/Texture2D.h"
#include "game/data/master/MasterColumns.h"
#include "game/data/master/MasterRowDeclarations.h"
#include "game/shell/core/enums/AttackEffectType.h"
#include "game/shell/core/enums/SkillType.h"

#define TARVIK_MASTER_SKILL_COLUMNS(COL, DATE)                \
    COL(std::optional<std::string>, name, Name)               \
    COL(std::optional<std::string>, description, Description) \
    COL(std::int32_t, attackCorrection, AttackCorrection)     \
    COL(std::int32_t, targetCount, TargetCount)               \
    COL(std::int32_t, skillWaitTime, SkillWaitTime)           \
    COL(::Tarvik::SkillType, typeId, TypeId)                  \
    COL(std::optional<std::string>, elementIds, ElementIds)   \
    COL(std::int32_t, option1, Option1)                       \
    COL(std::int32_t, option2, Option2)                       \
    COL(std::int32_t, option3, Option3)                       \
    COL(::Tarvik::AttackEffectType, attackEffectTypeId, AttackEffectTypeId)

namespace Tarvik {

class MasterSkillEntity final : public Vornex::EntityBase<MasterSkillEntity> {
    TARVIK_MASTER_ROW(MasterSkillEntity, TARVIK_MASTER_SKILL_COLUMNS, true)

    // targetCount, or 999 (all) when it is 0.
    std::int32_t GetTargetCount() const { return targetCount == 0 ? 999 : targetCount; }
    bool IsPassive() const;
    bool IsHeal() const { return typeId == SkillType::Heal; }
    // The firing chance in whole percent with two decimals: "25.00%".
    std::string ProbabilityToString() const;
    std::string SkillIconAssetName() const;
    std::shared_ptr<engine::Texture2D> SkillIconSprite() const;
    // The element icon names of elementIds in order, and the icons that could be had.
    std::vector<std::string> TargetElementIconNames() const;
    std::vector<std::shared_ptr<engine::Texture2D>> TargetElementSpriteList() const;
};

}  // namespace Tarvik
