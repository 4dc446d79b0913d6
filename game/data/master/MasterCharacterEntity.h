// A row of the master character table: a character's id, name, rarity, growth and kind.
#pragma once

#include <cstdint>
#include <string>

#include "framework/data/EntityBase.h"

namespace Tarvik {

class MasterCharacterEntity : public Vornex::EntityBase<MasterCharacterEntity> {
public:
    std::int64_t Id() const override { return id; }
    bool Enable() const override { return true; }
    const std::string& Name() const { return name; }
    // CharacterRarityType, CharacterGrowthType and CharacterType values.
    std::int32_t RarityId() const { return rarityId; }
    std::int32_t GrowthTypeId() const { return growthTypeId; }
    std::int32_t TypeId() const { return typeId; }
    // Walking speed in hundredths, attack interval in milliseconds, level-1 stats.
    std::int32_t MoveSpeed() const { return moveSpeed; }
    std::int32_t WaitMsec() const { return waitMsec; }
    std::int32_t Hp() const { return hp; }
    std::int32_t Attack() const { return attack; }
    std::int32_t KnockBackTypeId() const { return knockBackTypeId; }
    // KnockBackActionType and AttackEffectType values.
    std::int32_t KnockBackActionTypeId() const { return knockBackActionTypeId; }
    std::int32_t AttackEffectTypeId() const { return attackEffectTypeId; }
    // The stats at the player's level of the character; until the user's character levels
    // are read here, the level-1 values.
    std::int32_t GetReinforcedHp() const { return hp; }
    std::int32_t GetReinforcedAttack() const { return attack; }
    // The target count, 999 when the row says 0.
    std::int32_t GetAttackTargetCount() const { return targetCount == 0 ? 999 : targetCount; }

    static const engine::FieldTable<MasterCharacterEntity>& Fields() {
        static const engine::FieldTable<MasterCharacterEntity> table{
            ENGINE_FIELD(MasterCharacterEntity, id),
            ENGINE_FIELD(MasterCharacterEntity, name),
            ENGINE_FIELD(MasterCharacterEntity, rarityId),
            ENGINE_FIELD(MasterCharacterEntity, growthTypeId),
            ENGINE_FIELD(MasterCharacterEntity, typeId),
            ENGINE_FIELD(MasterCharacterEntity, moveSpeed),
            ENGINE_FIELD(MasterCharacterEntity, waitMsec),
            ENGINE_FIELD(MasterCharacterEntity, hp),
            ENGINE_FIELD(MasterCharacterEntity, attack),
            ENGINE_FIELD(MasterCharacterEntity, knockBackTypeId),
            ENGINE_FIELD(MasterCharacterEntity, knockBackActionTypeId),
            ENGINE_FIELD(MasterCharacterEntity, attackEffectTypeId),
            ENGINE_FIELD(MasterCharacterEntity, targetCount),
        };
        return table;
    }

private:
    std::int64_t id = 0;
    std::string name;
    std::int32_t rarityId = 0;
    std::int32_t growthTypeId = 0;
    std::int32_t typeId = 0;
    std::int32_t moveSpeed = 0;
    std::int32_t waitMsec = 0;
    std::int32_t hp = 0;
    std::int32_t attack = 0;
    std::int32_t knockBackTypeId = 0;
    std::int32_t knockBackActionTypeId = 0;
    std::int32_t attackEffectTypeId = 0;
    std::int32_t targetCount = 0;
};

}  // namespace Tarvik
