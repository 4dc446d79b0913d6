// The account row table (reply key "userBasicInfo").
#pragma once

#include <string>

#include "game/data/user/UserBasicInfoEntity.h"
#include "game/data/user/UserRepositoryBase.h"

namespace Tarvik {

class UserBasicInfoRepository
    : public UserRepositoryBase<UserBasicInfoEntity, UserBasicInfoRepository> {
public:
    TARVIK_COLUMN_FINDERS(TARVIK_USER_BASIC_INFO_COLUMNS)

    // The last enabled row in table order, or null.
    static EntityPtr GetCurrentUser();
    static EntityPtr First() { return GetCurrentUser(); }
    // "ID:{customerId}"; "ID:" without a current row.
    static std::string CustomerIdToString();
    // Hands the current row's stamina to the stamina clock; nothing without a row.
    static void UpdateStamina();
};

}  // namespace Tarvik

TARVIK_USER_TABLE_EXTERN(UserBasicInfoEntity, UserBasicInfoRepository)
