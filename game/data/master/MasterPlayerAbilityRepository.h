// The master player-ability effectiveness table and the value of an ability at the player's level.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/data/RepositoryBase.h"
#include "framework/data/SaveLocationConstants.h"
#include "game/data/master/MasterPlayerAbilityEntity.h"

namespace Tarvik {

class MasterPlayerAbilityRepository
    : public Vornex::RepositoryBase<MasterPlayerAbilityEntity, MasterPlayerAbilityRepository> {
public:
    std::optional<std::string> SaveLocation() const override {
        return Vornex::SaveLocationConstants::MasterData();
    }

    enum class PlayerAbilityType { SpiritGainEfficiency = 3, SpellChargeSpeed = 4 };
    // The value at level 1 (the player's ability levels come with the user tables); 0 when
    // no row matches.
    static int GetAbilityParameter(PlayerAbilityType type) {
        for (auto& row : FindAll())
            if (row->PlayerAbilityTypeId() == static_cast<int>(type) && row->Level() == 1)
                return row->Value();
        return 0;
    }
};

}  // namespace Tarvik
