// A row of the master admin characters: a character's reach and timing figures.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/data/master/MasterColumns.h"
#include "game/data/master/MasterRowDeclarations.h"

// The single list of this table's columns, each with its type, field name and accessor name. The
// row class and the repository's finders both expand it, so a column added or renamed here changes
// both. Only the name is optional, so a reader must handle its absence; the figures are plain
// integers.
#define TARVIK_MASTER_ADMIN_CHARACTER_COLUMNS(COL, DATE)          \
    COL(std::optional<std::string>, name, Name)                   \
    COL(std::int64_t, characterId, CharacterId)                   \
    COL(std::int32_t, range, Range)                               \
    COL(std::int32_t, totalAttackTime, TotalAttackTime)           \
    COL(std::int32_t, attackTime, AttackTime)                     \
    COL(std::int32_t, impactTiming, ImpactTiming)                 \
    COL(std::int32_t, skillTotalAttackTime, SkillTotalAttackTime) \
    COL(std::int32_t, skillAttackTime, SkillAttackTime)           \
    COL(std::int32_t, skillImpactTiming, SkillImpactTiming)       \
    COL(std::int32_t, attackCount, AttackCount)                   \
    COL(std::int32_t, firstSkillAttackCount, FirstSkillAttackCount)

namespace Tarvik {

// The fields and accessors come from the column list, so change that list rather than adding
// members by hand.
class MasterAdminCharacterEntity final : public Vornex::EntityBase<MasterAdminCharacterEntity> {
    TARVIK_MASTER_ROW(MasterAdminCharacterEntity, TARVIK_MASTER_ADMIN_CHARACTER_COLUMNS, true)
};

}  // namespace Tarvik
