// A row of the master character-skill table: which skill a character uses and whether it has its
// own motion.
#pragma once

#include <cstdint>
#include <string>

#include "framework/data/EntityBase.h"

namespace Tarvik {

// Written out by hand instead of through the column macros, so a new column needs a field, a
// getter and a table entry.
class MasterCharacterSkillEntity : public Vornex::EntityBase<MasterCharacterSkillEntity> {
public:
    std::int64_t Id() const override { return id; }
    // The row has no enable column, so each one counts as enabled.
    bool Enable() const override { return true; }
    std::int64_t CharacterId() const { return characterId; }
    std::int64_t SkillId() const { return skillId; }
    std::int32_t SkillMotionId() const { return skillMotionId; }

    // Static member function, so the table is reachable without a row; it is built once, on first
    // use.
    static const engine::FieldTable<MasterCharacterSkillEntity>& Fields() {
        static const engine::FieldTable<MasterCharacterSkillEntity> table{
            ENGINE_FIELD(MasterCharacterSkillEntity, id),
            ENGINE_FIELD(MasterCharacterSkillEntity, characterId),
            ENGINE_FIELD(MasterCharacterSkillEntity, skillId),
            ENGINE_FIELD(MasterCharacterSkillEntity, skillMotionId),
        };
        return table;
    }

private:
    // The fields start at zero, so a value that is never filled in reads as 0.
    std::int64_t id = 0;
    std::int64_t characterId = 0;
    std::int64_t skillId = 0;
    std::int32_t skillMotionId = 0;
};

}  // namespace Tarvik
