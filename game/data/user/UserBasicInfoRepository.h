// The player's account table; the current row is the last enabled one.
#pragma once

#include <memory>

#include "framework/data/RepositoryBase.h"
#include "framework/data/SaveLocationConstants.h"
#include "game/data/user/UserBasicInfoEntity.h"

namespace Tarvik {

class UserBasicInfoRepository
    : public Vornex::RepositoryBase<UserBasicInfoEntity, UserBasicInfoRepository> {
public:
    std::optional<std::string> SaveLocation() const override {
        return Vornex::SaveLocationConstants::UserData();
    }
    static std::shared_ptr<UserBasicInfoEntity> GetCurrentUser() {
        auto& rows = EntityList();
        for (auto it = rows.rbegin(); it != rows.rend(); ++it)
            if (*it && (*it)->Enable()) return *it;
        return nullptr;
    }
};

}  // namespace Tarvik
