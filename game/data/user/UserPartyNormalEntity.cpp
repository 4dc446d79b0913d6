/*
 * Resolves the slots of a normal party to owned character groups and prepares the rows from which
 * the party screen makes its editing copy. Slot access goes through the member pointers of
 * PartySlotsOf(), so the ten columns are listed in one place and loops cannot miss one. Both seed
 * functions start from SeedRows(), which keeps the editing copy and the text it is compared with
 * on the same rows.
 */
#include "game/data/user/UserPartyNormalEntity.h"

#include "engine/json/Json.h"
#include "game/data/master/MasterSpellRepository.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/data/user/UserCharacterRepository.h"
#include "game/data/user/UserPartyNormalRepository.h"

namespace Tarvik {

std::shared_ptr<MasterSpellEntity> UserPartyNormalEntity::MasterSpell() const {
    return MasterSpellRepository::FindById(spellId);
}

std::int64_t UserPartyNormalEntity::FindCharacterGroupIdByPosition(int position) const {
    // The bound matches the ten entries of PartySlotsOf(): position 9 reads slot 10, while -1 and
    // 10 give 0, which callers treat as an empty slot.
    if (position < 0 || position > 9) return 0;
    return this->*PartySlotsOf<UserPartyNormalEntity>()[static_cast<std::size_t>(position)];
}

std::shared_ptr<UserCharacterGroupEntity> UserPartyNormalEntity::UserCharacterGroup(
    int position) const {
    auto groupId = FindCharacterGroupIdByPosition(position);
    if (groupId <= 0) return nullptr;
    return UserCharacterGroupRepository::FindById(groupId);
}

std::vector<std::shared_ptr<UserCharacterGroupEntity>>
UserPartyNormalEntity::PartyCharacterGroupList() const {
    std::vector<std::shared_ptr<UserCharacterGroupEntity>> out;
    // Empty slots are kept as null so that the index stays the position; the result has ten
    // entries and callers must test each one.
    for (int i = 0; i < 10; ++i) out.push_back(UserCharacterGroup(i));
    return out;
}

bool UserPartyNormalEntity::IsEmpty() const {
    for (auto slot : PartySlotsOf<UserPartyNormalEntity>())
        if (this->*slot != 0) return true;
    return false;
}

// Compares raw slot values, so an id of 0 matches any empty slot.
bool UserPartyNormalEntity::ExistInParty(std::int64_t characterGroupId) const {
    for (auto slot : PartySlotsOf<UserPartyNormalEntity>())
        if (this->*slot == characterGroupId) return true;
    return false;
}

bool UserPartyNormalRepository::ExistInAllParty(std::int64_t userCharacterGroupId) {
    for (auto& row : EntityList())
        if (row->ExistInParty(userCharacterGroupId)) return true;
    return false;
}

namespace {
UserPartyNormalRepository::RowList SeedRows() {
    auto& rows = UserPartyNormalRepository::EntityList();
    auto user = UserBasicInfoRepository::GetCurrentUser();
    // A negative party count is raised to 0 before the cast, which would otherwise turn it into a
    // huge unsigned number. The next line limits it to the rows present: a count of 5 with 3 rows
    // gives 3, so the end iterator stays inside the list.
    std::size_t count = user ? static_cast<std::size_t>(std::max(0, user->PartyCount())) : 0;
    count = std::min(count, rows.size());
    return UserPartyNormalRepository::RowList(rows.begin(),
                                              rows.begin() + static_cast<std::ptrdiff_t>(count));
}
}  // namespace

std::string UserPartyNormalRepository::SeedJson() {
    return RowsToJson(SeedRows(), false);
}

engine::JsonListPtr UserPartyNormalRepository::ToListObjectInUserPartyNormal() {
    auto json = RowsToJson(SeedRows(), true);
    auto parsed = engine::Json::Parse(json);
    auto* data = parsed.IsDict() ? parsed.AsDict()->Find("data") : nullptr;
    // Text without a "data" list gives an empty list, so callers never get null from this branch.
    if (!data || !data->IsList()) return std::make_shared<engine::JsonList>();
    return data->AsList();
}

}  // namespace Tarvik
