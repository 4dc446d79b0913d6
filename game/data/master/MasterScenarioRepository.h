// The master scenario table, looked up by scenario id.
#pragma once

#include <optional>
#include <string>

#include "framework/data/RepositoryBase.h"
#include "framework/data/SaveLocationConstants.h"
#include "game/data/master/MasterScenarioEntity.h"

namespace Tarvik {

class MasterScenarioRepository
    : public Vornex::RepositoryBase<MasterScenarioEntity, MasterScenarioRepository> {
public:
    std::optional<std::string> SaveLocation() const override {
        return Vornex::SaveLocationConstants::MasterData();
    }
};

}  // namespace Tarvik
