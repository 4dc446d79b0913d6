// The master table of PlayerAbilityEffectiveness rows, looked up by its columns.
#pragma once

#include "game/data/master/MasterPlayerAbilityEffectivenessEntity.h"
#include "game/data/master/MasterRepositoryBase.h"

namespace Tarvik {

class MasterPlayerAbilityEffectivenessRepository final
    : public MasterRepositoryBase<MasterPlayerAbilityEffectivenessEntity,
                                  MasterPlayerAbilityEffectivenessRepository> {
public:
    TARVIK_MASTER_FINDERS(TARVIK_MASTER_PLAYER_ABILITY_EFFECTIVENESS_COLUMNS)

    static EntityPtr FindByPlayerAbilityIdAndLevel(std::int64_t playerAbilityId,
                                                   std::int32_t currenLevel);
};

}  // namespace Tarvik
