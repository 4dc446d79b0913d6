// The master item table, looked up by item id.
#pragma once

#include <optional>
#include <string>

#include "framework/data/RepositoryBase.h"
#include "framework/data/SaveLocationConstants.h"
#include "game/data/master/MasterItemEntity.h"

namespace Tarvik {

class MasterItemRepository : public Vornex::RepositoryBase<MasterItemEntity, MasterItemRepository> {
public:
    std::optional<std::string> SaveLocation() const override {
        return Vornex::SaveLocationConstants::MasterData();
    }
};

}  // namespace Tarvik
