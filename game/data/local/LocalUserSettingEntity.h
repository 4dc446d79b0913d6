// The device-only row of the player's settings read by the battle.
#pragma once

#include <cstdint>
#include <string>

#include "framework/data/EntityBase.h"

namespace Tarvik {

class LocalUserSettingEntity : public Vornex::EntityBase<LocalUserSettingEntity> {
public:
    std::int64_t Id() const override { return id; }
    bool Enable() const override { return true; }
    bool IsEnabledBattleDamage() const { return isEnabledBattleDamage; }

    static const engine::FieldTable<LocalUserSettingEntity>& Fields() {
        static const engine::FieldTable<LocalUserSettingEntity> table{
            ENGINE_FIELD(LocalUserSettingEntity, id),
            ENGINE_FIELD(LocalUserSettingEntity, isEnabledBattleDamage),
        };
        return table;
    }

private:
    std::int64_t id = 0;
    bool isEnabledBattleDamage = false;
};

}  // namespace Tarvik
