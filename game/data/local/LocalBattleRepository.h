// The device's record of the battle being started, kept in the local-data folder.
#pragma once

#include "framework/data/RepositoryBase.h"
#include "framework/data/SaveLocationConstants.h"
#include "game/data/local/LocalBattleEntity.h"

namespace Tarvik {

class LocalBattleRepository final
    : public Vornex::RepositoryBase<LocalBattleEntity, LocalBattleRepository> {
public:
    std::optional<std::string> SaveLocation() const override {
        return Vornex::SaveLocationConstants::LocalData();
    }
};

}  // namespace Tarvik
