// The master table of PlayerAbility rows, looked up by its columns, and the one rule by which
// the game reads an ability's effect.
#pragma once

#include <memory>

#include "game/data/master/MasterPlayerAbilityEffectivenessEntity.h"
#include "game/data/master/MasterPlayerAbilityEntity.h"
#include "game/data/master/MasterRepositoryBase.h"
#include "game/shell/core/enums/PlayerAbilityType.h"

namespace Tarvik {

class MasterPlayerAbilityRepository final
    : public MasterRepositoryBase<MasterPlayerAbilityEntity, MasterPlayerAbilityRepository> {
public:
    TARVIK_MASTER_FINDERS(TARVIK_MASTER_PLAYER_ABILITY_COLUMNS)

    // The player's level of the ability: 1 while the player has no row of it.
    static std::int32_t GetPlayerLevel(PlayerAbilityType playerAbilityType);
    // The effectiveness row of the ability at the player's level; null when there is none.
    static std::shared_ptr<MasterPlayerAbilityEffectivenessEntity> GetCurrentEffectiveness(
        PlayerAbilityType playerAbilityType);
    // The value of that row; 0 when there is none. Every reader of an ability's effect (the
    // battle, unit growth, the stamina clock) reads it here.
    static std::int32_t GetAbilityParameter(PlayerAbilityType playerAbilityType);
};

}  // namespace Tarvik
