// The device-only settings table; its first row holds the settings.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/data/RepositoryBase.h"
#include "framework/data/SaveLocationConstants.h"
#include "game/data/local/LocalUserSettingEntity.h"

namespace Tarvik {

class LocalUserSettingReository
    : public Vornex::RepositoryBase<LocalUserSettingEntity, LocalUserSettingReository> {
public:
    std::optional<std::string> SaveLocation() const override {
        return Vornex::SaveLocationConstants::LocalData();
    }
};

}  // namespace Tarvik
