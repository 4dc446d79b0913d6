/*
 * Builds the level texts of an owned character and follows the ids in group, storage and ability
 * rows to the rows they point at. A storage row reaches the owned character in two steps, first to
 * the group with the same characterId and then through that group's userCharacterId. Nothing is
 * cached, so each call looks the rows up again. Methods that go on to use a joined row test it for
 * null first and answer null, 0 or false.
 */
#include "game/data/user/UserCharacterEntity.h"

#include "game/data/master/MasterPlayerAbilityRepository.h"

#include "game/data/master/MasterCharacterSkillRepository.h"

#include "game/data/master/MasterCharacterProfileRepository.h"

#include "game/data/master/MasterCharacterCategoryRepository.h"

#include "game/data/master/MasterCharacterRepository.h"
#include "game/data/user/UserCharacterRepository.h"

namespace Tarvik {

// Level 20 with 3 bonus points gives 20 followed by a green +3; the colour tags are rich text, so
// the label showing it must have rich text enabled. Without points the plain number is returned,
// with no tags.
std::string UserCharacterEntity::LevelToString() const {
    if (additionalPoint < 1) return std::to_string(level);
    return std::to_string(level) + "<color=#009944FF>+" + std::to_string(additionalPoint) +
           "</color>";
}
// Raises the level and keeps the bonus points: level 20 with 3 points gives 21+3, without colour
// tags.
std::string UserCharacterEntity::NextLevelToString() const {
    if (additionalPoint < 1) return std::to_string(level + 1);
    return std::to_string(level + 1) + "+" + std::to_string(additionalPoint);
}
// Raises the bonus points and keeps the level: level 20 with 3 points gives 20+4.
std::string UserCharacterEntity::NextAddtionalPointToString() const {
    if (additionalPoint < 1) return std::to_string(level);
    return std::to_string(level) + "+" + std::to_string(additionalPoint + 1);
}

std::shared_ptr<UserCharacterEntity> UserCharacterGroupEntity::UserCharacter() const {
    return UserCharacterRepository::FindById(userCharacterId);
}
std::shared_ptr<MasterCharacterEntity> UserCharacterGroupEntity::MasterCharacter() const {
    return MasterCharacterRepository::FindById(characterId);
}
std::int64_t UserCharacterGroupEntity::MasterCharacterCategoryId() const {
    auto master = MasterCharacter();
    return master ? master->CharacterCategoryId() : 0;
}
bool UserCharacterGroupEntity::IsLevelMax() const {
    auto master = MasterCharacter();
    auto owned = UserCharacter();
    if (!master || !owned) return false;
    // The cap follows the rarity: 20, 30, 40 and 50 for rarities 1 to 4. A rarity 2 character is
    // at its maximum from level 30 on, while 29 is not enough. Another rarity has no cap here and
    // is never at maximum, and bonus points play no part.
    switch (static_cast<int>(master->RarityId())) {
        case 1:
            return owned->Level() > 19;
        case 2:
            return owned->Level() > 29;
        case 3:
            return owned->Level() > 39;
        case 4:
            return owned->Level() > 49;
        default:
            return false;
    }
}
std::shared_ptr<MasterCharacterEntity> UserStorageEntity::MasterCharacter() const {
    return MasterCharacterRepository::FindById(characterId);
}
std::shared_ptr<UserCharacterGroupEntity> UserStorageEntity::UserCharacterGroup() const {
    return UserCharacterGroupRepository::FindByCharacterId(characterId);
}
// The storage row holds no userCharacterId, so the owned character can only be reached through the
// group; without a group the answer is null.
std::shared_ptr<UserCharacterEntity> UserStorageEntity::UserCharacter() const {
    auto group = UserCharacterGroup();
    return group ? group->UserCharacter() : nullptr;
}
// Compares master character ids, so it tells whether the player has a group of this character, not
// whether this storage row itself was taken over.
bool UserStorageEntity::IsHeldCharachter() const {
    for (auto& group : UserCharacterGroupRepository::EntityList())
        if (group->CharacterId() == characterId) return true;
    return false;
}

std::shared_ptr<MasterCharacterSkillEntity> UserCharacterGroupEntity::MasterCharacterSkill() const {
    return MasterCharacterSkillRepository::FindByCharacterId(characterId);
}

bool UserCharacterGroupEntity::HasSkill() const {
    return MasterCharacterSkill() != nullptr;
}

std::shared_ptr<MasterCharacterCategoryEntity> UserCharacterGroupEntity::MasterCharacterCategory()
    const {
    auto character = MasterCharacterRepository::FindById(characterId);
    return character ? character->MasterCharacterCategory() : nullptr;
}

std::shared_ptr<MasterCharacterProfileEntity> UserCharacterGroupEntity::MasterCharacterProfile()
    const {
    return MasterCharacterProfileRepository::FindByCharacterId(characterId);
}

std::shared_ptr<MasterPlayerAbilityEntity> UserPlayerAbilityEntity::MasterPlayerAbility() const {
    return MasterPlayerAbilityRepository::FindById(masterPlayerAbilityId);
}

// The null test comes first, so level is compared only when there is a cap. With a cap of 10,
// level 9 gives false and level 10 gives true.
bool UserPlayerAbilityEntity::IsMaxLevel() const {
    auto master = MasterPlayerAbility();
    return master && level >= master->LevelCap();
}

}  // namespace Tarvik
