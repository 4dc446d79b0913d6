// The device-only table of the battle being played; its first row is the battle.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/data/RepositoryBase.h"
#include "framework/data/SaveLocationConstants.h"
#include "game/data/local/LocalBattleEntity.h"

namespace Tarvik {

class LocalBattleRepository
    : public Vornex::RepositoryBase<LocalBattleEntity, LocalBattleRepository> {
public:
    std::optional<std::string> SaveLocation() const override {
        return Vornex::SaveLocationConstants::LocalData();
    }
};

}  // namespace Tarvik
