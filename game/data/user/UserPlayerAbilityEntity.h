// A row of the player's abilities: the level of one player ability.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/data/EntityBase.h"

namespace Tarvik {

class MasterPlayerAbilityEntity;

class UserPlayerAbilityEntity final : public Vornex::EntityBase<UserPlayerAbilityEntity> {
public:
    std::int64_t Id() const override { return id; }
    bool Enable() const override { return enable; }
    std::int64_t UserId() const { return userId; }
    std::int64_t MasterPlayerAbilityId() const { return masterPlayerAbilityId; }
    std::int32_t Level() const { return level; }

    std::shared_ptr<MasterPlayerAbilityEntity> MasterPlayerAbility() const;
    // At or above the master row's level cap; false without a master row.
    bool IsMaxLevel() const;

    static const engine::FieldTable<UserPlayerAbilityEntity>& Fields() {
        using E = UserPlayerAbilityEntity;
        static const engine::FieldTable<E> table{ENGINE_FIELD(E, id), ENGINE_FIELD(E, userId),
                                                 ENGINE_FIELD(E, masterPlayerAbilityId),
                                                 ENGINE_FIELD(E, level), ENGINE_FIELD(E, enable)};
        return table;
    }

private:
    std::int64_t id = 0;
    std::int64_t userId = 0;
    std::int64_t masterPlayerAbilityId = 0;
    std::int32_t level = 0;
    bool enable = true;
};

}  // namespace Tarvik
