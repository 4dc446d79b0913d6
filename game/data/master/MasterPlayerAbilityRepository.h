// The master table of PlayerAbility rows, looked up by its columns.
#pragma once

#include "game/data/master/MasterPlayerAbilityEntity.h"
#include "game/data/master/MasterRepositoryBase.h"
#include "game/shell/enums/PlayerAbilityType.h"

namespace Tarvik {

class MasterPlayerAbilityRepository final
    : public MasterRepositoryBase<MasterPlayerAbilityEntity, MasterPlayerAbilityRepository> {
public:
    TARVIK_MASTER_FINDERS(TARVIK_MASTER_PLAYER_ABILITY_COLUMNS)

    // The value of the effectiveness row of the player's level of the ability (level 1 when
    // the player has none); 0 when there is no such row.
    static std::int32_t GetAbilityParameter(PlayerAbilityType playerAbilityType);
};

}  // namespace Tarvik
