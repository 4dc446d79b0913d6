// The master character table, looked up by character id.
#pragma once

#include <optional>
#include <string>

#include "framework/data/RepositoryBase.h"
#include "framework/data/SaveLocationConstants.h"
#include "game/data/master/MasterCharacterEntity.h"

namespace Tarvik {

class MasterCharacterRepository
    : public Vornex::RepositoryBase<MasterCharacterEntity, MasterCharacterRepository> {
public:
    std::optional<std::string> SaveLocation() const override {
        return Vornex::SaveLocationConstants::MasterData();
    }
};

}  // namespace Tarvik
