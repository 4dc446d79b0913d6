// The present box and login bonus tables.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <optional>
#include "game/data/user/UserPresentBoxEntity.h"
#include "game/data/user/UserRepositoryBase.h"

namespace Tarvik {

class UserPresentBoxRepository
    : public UserRepositoryBase<UserPresentBoxEntity, UserPresentBoxRepository> {
public:
    TARVIK_COLUMN_FINDERS(TARVIK_USER_PRESENT_BOX_COLUMNS)
    // The rows not yet received and not expired, in table order; null when none.
    static std::optional<RowList> FindAllReceivable();
    static bool HasNewBatch();
    // Marks a present the server no longer knows as received and saves the table.
    static void SetForceReceived(std::int64_t presentId);
};

class UserLoginBonusRepository
    : public UserRepositoryBase<UserLoginBonusEntity, UserLoginBonusRepository> {
public:
    TARVIK_COLUMN_FINDERS(TARVIK_USER_LOGIN_BONUS_COLUMNS)
};

}  // namespace Tarvik
