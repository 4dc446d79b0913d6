// The master skill table, looked up by id.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/data/RepositoryBase.h"
#include "framework/data/SaveLocationConstants.h"
#include "game/data/master/MasterSkillEntity.h"

namespace Tarvik {

class MasterSkillRepository
    : public Vornex::RepositoryBase<MasterSkillEntity, MasterSkillRepository> {
public:
    std::optional<std::string> SaveLocation() const override {
        return Vornex::SaveLocationConstants::MasterData();
    }
};

}  // namespace Tarvik
