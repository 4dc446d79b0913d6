// The player's ability levels, kept in the user-data folder.
#pragma once

#include "framework/data/RepositoryBase.h"
#include "framework/data/SaveLocationConstants.h"
#include "game/data/user/UserPlayerAbilityEntity.h"

namespace Tarvik {

class UserPlayerAbilityRepository final
    : public Vornex::RepositoryBase<UserPlayerAbilityEntity, UserPlayerAbilityRepository> {
public:
    VORNEX_COLUMN_FINDERS(MasterPlayerAbilityId, &UserPlayerAbilityEntity::MasterPlayerAbilityId)

    std::optional<std::string> SaveLocation() const override {
        return Vornex::SaveLocationConstants::UserData();
    }

    // Seconds to recover one stamina point: the stamina-recovery ability's value at the
    // player's level in milliseconds, truncated to seconds; 60 without a row.
    static std::int32_t RestRecoverTime();
};

}  // namespace Tarvik
