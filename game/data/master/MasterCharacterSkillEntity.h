// A row of the master character skills: a character's skill and its animation.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/data/master/MasterColumns.h"
#include "game/data/master/MasterRowDeclarations.h"

#define TARVIK_MASTER_CHARACTER_SKILL_COLUMNS(COL, DATE) \
    COL(std::int64_t, characterId, CharacterId)          \
    COL(std::int64_t, skillId, SkillId)                  \
    COL(std::int32_t, skillMotionId, SkillMotionId)

namespace Tarvik {

class MasterCharacterSkillEntity final : public Vornex::EntityBase<MasterCharacterSkillEntity> {
    TARVIK_MASTER_ROW(MasterCharacterSkillEntity, TARVIK_MASTER_CHARACTER_SKILL_COLUMNS, true)

    std::shared_ptr<MasterCharacterEntity> MasterCharacter() const;
    std::shared_ptr<MasterSkillEntity> MasterSkill() const;
};

}  // namespace Tarvik
