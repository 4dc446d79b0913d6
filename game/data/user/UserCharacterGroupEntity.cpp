/*
 * Joins a group row to its skill, category and profile, and searches the groups by evolution pair
 * and by birthday. The joins start from the group's characterId. The birthday search calls the
 * profile join for each group it tests, so its cost grows with the number of groups.
 */
#include "game/data/user/UserCharacterGroupEntity.h"

#include "framework/ext/ExNumber.h"
#include "game/data/master/MasterCharacterCategoryRepository.h"
#include "game/data/master/MasterCharacterEvolutionRepository.h"
#include "game/data/master/MasterCharacterProfileRepository.h"
#include "game/data/master/MasterCharacterRepository.h"
#include "game/data/master/MasterCharacterSkillRepository.h"
#include "game/data/user/UserCharacterGroupRepository.h"

namespace Tarvik {

std::shared_ptr<MasterCharacterSkillEntity> UserCharacterGroupEntity::MasterCharacterSkill() const {
    return MasterCharacterSkillRepository::FindByCharacterId(characterId);
}

bool UserCharacterGroupEntity::HasSkill() const {
    return MasterCharacterSkill() != nullptr;
}

// Goes by way of the master character, since the group row has no category id.
std::shared_ptr<MasterCharacterCategoryEntity> UserCharacterGroupEntity::MasterCharacterCategory()
    const {
    auto character = MasterCharacterRepository::FindById(characterId);
    return character ? character->MasterCharacterCategory() : nullptr;
}

std::shared_ptr<MasterCharacterProfileEntity> UserCharacterGroupEntity::MasterCharacterProfile()
    const {
    return MasterCharacterProfileRepository::FindByCharacterId(characterId);
}

// Steps from the group to its master id, to the paired master character, and back to a group. The
// pair's Id is a master id and is therefore matched against characterId, not against the group's
// own id. Null also when the player has no group of the pair.
UserCharacterGroupRepository::EntityPtr UserCharacterGroupRepository::FindPairByUserCharacterGroup(
    const UserCharacterGroupEntity* userCharacterGroup) {
    if (!userCharacterGroup) return nullptr;
    auto pair = MasterCharacterEvolutionRepository::FindPairCharacterEntity(
        userCharacterGroup->CharacterId());
    return pair ? FindByCharacterId(pair->Id()) : nullptr;
}

std::optional<UserCharacterGroupRepository::RowList>
UserCharacterGroupRepository::FindAllBirthdayByDateTime(const Vornex::DateTime& dateTime) {
    // Month as plain digits, day as two: January 5 is 105, December 25 is 1225.
    auto day = std::to_string(dateTime.Day());
    // Without the zero, December 2 and January 22 would both become 122; with it they are 1202 and
    // 122.
    if (day.size() < 2) day.insert(0, "0");
    int key = Vornex::ExNumber::ToInt(std::to_string(dateTime.Month()) + day, 0);
    return FindAllBy([key](const UserCharacterGroupEntity& group) {
        auto profile = group.MasterCharacterProfile();
        return profile && profile->Birthday() == key;
    });
}

}  // namespace Tarvik
