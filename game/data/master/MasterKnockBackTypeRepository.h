// The master knock-back table, read as the thresholds of one type in table order.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/data/RepositoryBase.h"
#include "framework/data/SaveLocationConstants.h"
#include "game/data/master/MasterKnockBackTypeEntity.h"

namespace Tarvik {

class MasterKnockBackTypeRepository
    : public Vornex::RepositoryBase<MasterKnockBackTypeEntity, MasterKnockBackTypeRepository> {
public:
    std::optional<std::string> SaveLocation() const override {
        return Vornex::SaveLocationConstants::MasterData();
    }
    VORNEX_COLUMN_FINDERS(KnockBackTypeId, &MasterKnockBackTypeEntity::KnockBackTypeId)
};

}  // namespace Tarvik
