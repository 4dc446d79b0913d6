/*
 * Selects groups by what their master character is, by evolution pair or by birthday, deletes
 * storage rows and works out the stamina recovery time. The kind and category searches share one
 * helper that resolves the master character and hands it to a small test. They run through the
 * whole group table on each call and keep no result.
 */
#include "game/data/user/UserCharacterRepository.h"

#include "framework/ext/ExNumber.h"
#include "game/data/master/MasterCharacterEvolutionRepository.h"
#include "game/data/master/MasterCharacterProfileRepository.h"
#include "game/data/master/MasterCharacterRepository.h"
#include "game/data/master/MasterPlayerAbilityRepository.h"
#include "game/shell/core/enums/PlayerAbilityType.h"

namespace Tarvik {

namespace {
// Resolves each group's master character once and passes it to the test by reference, so a test
// need not handle null. Capturing the test by reference is sound because the finished list is
// returned, after the last use of the test.
template <class Test>
std::optional<UserCharacterGroupRepository::RowList> GroupsWhoseMaster(Test test) {
    return UserCharacterGroupRepository::FindAllBy([&](const UserCharacterGroupEntity& group) {
        auto master = group.MasterCharacter();
        return master && test(*master);
    });
}
}  // namespace

std::optional<UserCharacterGroupRepository::RowList> UserCharacterGroupRepository::FindAllUnit() {
    return GroupsWhoseMaster([](const MasterCharacterEntity& m) { return m.IsUnit(); });
}
std::optional<UserCharacterGroupRepository::RowList>
UserCharacterGroupRepository::FindAllArtifact() {
    return GroupsWhoseMaster([](const MasterCharacterEntity& m) { return m.IsArtifact(); });
}
std::optional<UserCharacterGroupRepository::RowList>
UserCharacterGroupRepository::FindAllFamiliar() {
    return GroupsWhoseMaster([](const MasterCharacterEntity& m) { return m.IsFamiliar(); });
}
// Either kind is enough: the test joins the two with or, so the result is both kinds together, in
// one list.
std::optional<UserCharacterGroupRepository::RowList>
UserCharacterGroupRepository::FindAllFamiliarAndArtifact() {
    return GroupsWhoseMaster(
        [](const MasterCharacterEntity& m) { return m.IsFamiliar() || m.IsArtifact(); });
}
std::optional<UserCharacterGroupRepository::RowList>
UserCharacterGroupRepository::FindAllByCharacterCategoryId(std::int64_t categoryId) {
    return GroupsWhoseMaster([categoryId](const MasterCharacterEntity& m) {
        return m.CharacterCategoryId() == categoryId;
    });
}

// The row must go before the save, or the file would still hold it. The save runs even when no row
// had that id.
void UserStorageRepository::DeleteAndSaveById(std::int64_t storageId) {
    DeleteById(storageId);
    SaveSync(true);
}

}  // namespace Tarvik

namespace Tarvik {

// Looks for the other half of an evolution pair among the player's groups. The id of the paired
// master character is searched as a characterId, so a pair that exists in the master data but is
// not owned gives null.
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
    // The padding keeps dates apart: November 1 becomes 1101 and January 11 becomes 111, where
    // both would otherwise read 111.
    if (day.size() < 2) day.insert(0, "0");
    int key = Vornex::ExNumber::ToInt(std::to_string(dateTime.Month()) + day, 0);
    return FindAllBy([key](const UserCharacterGroupEntity& group) {
        auto profile = group.MasterCharacterProfile();
        return profile && profile->Birthday() == key;
    });
}

// The enum's number doubles as the master ability id in the player's table. That row only decides
// whether the ability counts at all; the value itself comes from the master repository.
std::int32_t UserPlayerAbilityRepository::RestRecoverTime() {
    constexpr auto kAbility = PlayerAbilityType::IncreaseStaminaRecoverySpeed;
    // Without a row of the player the clock keeps its plain minute.
    if (!FindByMasterPlayerAbilityId(static_cast<std::int64_t>(kAbility))) return 60;
    auto row = MasterPlayerAbilityRepository::GetCurrentEffectiveness(kAbility);
    if (!row) return 60;
    // Integer division drops the remainder: 45500 gives 45, and a value below 1000 gives 0.
    return row->Value() / 1000;  // milliseconds, truncated to seconds
}

}  // namespace Tarvik
