// The player's character groups, kept in the user-data folder.
#pragma once

#include "framework/data/RepositoryBase.h"
#include "framework/data/SaveLocationConstants.h"
#include "framework/ext/DateTime.h"
#include "game/data/user/UserCharacterGroupEntity.h"

namespace Tarvik {

class UserCharacterGroupRepository final
    : public Vornex::RepositoryBase<UserCharacterGroupEntity, UserCharacterGroupRepository> {
public:
    VORNEX_COLUMN_FINDERS(UserCharacterId, &UserCharacterGroupEntity::UserCharacterId)
    VORNEX_COLUMN_FINDERS(CharacterId, &UserCharacterGroupEntity::CharacterId)

    std::optional<std::string> SaveLocation() const override {
        return Vornex::SaveLocationConstants::UserData();
    }

    // The owned group of the evolution pair of the group's master character, or null.
    static EntityPtr FindPairByUserCharacterGroup(
        const UserCharacterGroupEntity* userCharacterGroup);
    // The groups whose profile birthday is the date's month and day; null when none.
    static std::optional<RowList> FindAllBirthdayByDateTime(const Vornex::DateTime& dateTime);
};

}  // namespace Tarvik
