// The present box and login bonus tables.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <memory>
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
    // The list tab: the 300 receivable presents of the smallest ids, smallest first; null when
    // none.
    static std::optional<RowList> FindListTab();
    // The history tab: the 100 received presents of the largest ids, largest first; null when
    // none.
    static std::optional<RowList> FindHistoryTab();
    // Marks a present the server no longer knows as received and saves the table.
    static void SetForceReceived(std::int64_t presentId);
};

class UserLoginBonusRepository
    : public UserRepositoryBase<UserLoginBonusEntity, UserLoginBonusRepository> {
public:
    TARVIK_COLUMN_FINDERS(TARVIK_USER_LOGIN_BONUS_COLUMNS)
};

}  // namespace Tarvik

TARVIK_USER_TABLE_EXTERN(UserPresentBoxEntity, UserPresentBoxRepository)
TARVIK_USER_TABLE_EXTERN(UserLoginBonusEntity, UserLoginBonusRepository)
