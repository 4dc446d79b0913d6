// The player's normal parties (reply key "userPartyNormal").
#pragma once

#include "engine/json/JsonValue.h"
#include "game/data/user/UserPartyNormalEntity.h"
#include "game/data/user/UserRepositoryBase.h"

namespace Tarvik {

class UserPartyNormalRepository
    : public UserRepositoryBase<UserPartyNormalEntity, UserPartyNormalRepository> {
public:
    TARVIK_COLUMN_FINDERS(TARVIK_PARTY_NORMAL_COLUMNS)

    // Any row, in any slot (rows beyond the open parties count too).
    static bool ExistInAllParty(std::int64_t userCharacterGroupId);
    // The first `partyCount` rows of the current account row (all when fewer; none without an
    // account row) in the table file's form, read back as dictionaries: the editing copy's
    // seed.
    static engine::JsonListPtr ToListObjectInUserPartyNormal();
    // The table file's JSON of exactly those rows: what an unchanged copy equals.
    static std::string SeedJson();
};

}  // namespace Tarvik

TARVIK_USER_TABLE_EXTERN(UserPartyNormalEntity, UserPartyNormalRepository)
