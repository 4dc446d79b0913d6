// The player's owned characters, kept in the user-data folder.
#pragma once

#include "framework/data/RepositoryBase.h"
#include "framework/data/SaveLocationConstants.h"
#include "game/data/user/UserCharacterEntity.h"

namespace Tarvik {

class UserCharacterRepository final
    : public Vornex::RepositoryBase<UserCharacterEntity, UserCharacterRepository> {
public:
    std::optional<std::string> SaveLocation() const override {
        return Vornex::SaveLocationConstants::UserData();
    }
};

}  // namespace Tarvik
