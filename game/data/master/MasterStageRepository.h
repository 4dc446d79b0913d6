// The master stage table, looked up by id.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/data/RepositoryBase.h"
#include "framework/data/SaveLocationConstants.h"
#include "game/data/master/MasterStageEntity.h"

namespace Tarvik {

class MasterStageRepository
    : public Vornex::RepositoryBase<MasterStageEntity, MasterStageRepository> {
public:
    std::optional<std::string> SaveLocation() const override {
        return Vornex::SaveLocationConstants::MasterData();
    }
};

}  // namespace Tarvik
