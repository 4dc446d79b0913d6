// A row of the master skill table: targets, wait time and hit effect of a skill.
#pragma once

#include <cstdint>
#include <string>

#include "framework/data/EntityBase.h"

namespace Tarvik {

class MasterSkillEntity : public Vornex::EntityBase<MasterSkillEntity> {
public:
    std::int64_t Id() const override { return id; }
    bool Enable() const override { return true; }
    std::int32_t SkillTypeId() const { return skillTypeId; }
    std::int32_t TargetCount() const { return targetCount; }
    std::int32_t SkillWaitTime() const { return skillWaitTime; }
    std::int32_t AttackEffectTypeId() const { return attackEffectTypeId; }
    std::int32_t AttackCorrection() const { return attackCorrection; }
    // The target count, 999 when the row says 0.
    std::int32_t GetTargetCount() const { return targetCount == 0 ? 999 : targetCount; }

    static const engine::FieldTable<MasterSkillEntity>& Fields() {
        static const engine::FieldTable<MasterSkillEntity> table{
            ENGINE_FIELD(MasterSkillEntity, id),
            ENGINE_FIELD(MasterSkillEntity, skillTypeId),
            ENGINE_FIELD(MasterSkillEntity, targetCount),
            ENGINE_FIELD(MasterSkillEntity, skillWaitTime),
            ENGINE_FIELD(MasterSkillEntity, attackEffectTypeId),
            ENGINE_FIELD(MasterSkillEntity, attackCorrection),
        };
        return table;
    }

private:
    std::int64_t id = 0;
    std::int32_t skillTypeId = 0;
    std::int32_t targetCount = 0;
    std::int32_t skillWaitTime = 0;
    std::int32_t attackEffectTypeId = 0;
    std::int32_t attackCorrection = 0;
};

}  // namespace Tarvik
