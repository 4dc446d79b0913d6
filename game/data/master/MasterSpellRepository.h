// The master spell table, looked up by id.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/data/RepositoryBase.h"
#include "framework/data/SaveLocationConstants.h"
#include "game/data/master/MasterSpellEntity.h"

namespace Tarvik {

class MasterSpellRepository
    : public Vornex::RepositoryBase<MasterSpellEntity, MasterSpellRepository> {
public:
    std::optional<std::string> SaveLocation() const override {
        return Vornex::SaveLocationConstants::MasterData();
    }
};

}  // namespace Tarvik
