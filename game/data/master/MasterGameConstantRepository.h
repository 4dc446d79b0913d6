// The master game-constant table: the game's tuning values by name.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/data/RepositoryBase.h"
#include "framework/data/SaveLocationConstants.h"
#include "game/data/master/MasterGameConstantEntity.h"

namespace Tarvik {

class MasterGameConstantRepository
    : public Vornex::RepositoryBase<MasterGameConstantEntity, MasterGameConstantRepository> {
public:
    std::optional<std::string> SaveLocation() const override {
        return Vornex::SaveLocationConstants::MasterData();
    }

    // The maximum character levels by rarity.
    static int MaximumExLevel() { return IntValue("MaximumExLevel"); }
    static int MaximumRareLevel() { return IntValue("MaximumRareLevel"); }
    static int MaximumSuperRareLevel() { return IntValue("MaximumSuperRareLevel"); }
    static int MaximumUltraRareLevel() { return IntValue("MaximumUltraRareLevel"); }
    static int MaximumStorageCapacity() { return IntValue("MaximumStorageCapacity"); }

    // The value of the row of that key as an integer; 0 when the value is no number. A
    // missing row is an error: the master data lacks a constant the game relies on.
    static int IntValue(std::string_view key);
};

}  // namespace Tarvik
