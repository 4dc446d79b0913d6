/*
 * Joins a stored row to its master character and owned copy, then answers the queries, filter
 * tests and sort keys built on that join. The constructor makes the lookups, and the getters fall
 * back to fixed defaults where a part is missing. The static list builders wrap repository rows in
 * new objects, and the full list also passes through ToSort, which reads the order from the
 * temporary storage setting. IsRemovedBy only classifies a row; the caller decides which classes
 * are switched off.
 */
#include "game/unit/growth/StorageGridCellData.h"

#include <algorithm>

#include "engine/json/JsonValue.h"

#include "game/data/local/TempTables.h"
#include "game/data/master/MasterCharacterCategoryEntity.h"
#include "game/data/master/MasterCharacterEntity.h"
#include "game/data/master/MasterGameConstantRepository.h"
#include "game/data/user/UserCharacterEntity.h"
#include "game/data/user/UserCharacterRepository.h"

namespace Tarvik {

// Stops early when a part is missing: without a stored row everything stays null, and without a
// master row the character view stays null as well. IsNull covers both cases.
StorageGridCellData::StorageGridCellData(Storage userStorage)
    : userStorage_(std::move(userStorage)) {
    if (!userStorage_) return;
    masterCharacter_ = userStorage_->MasterCharacter();
    userCharacterGroup_ = userStorage_->UserCharacterGroup();
    userCharacter_ = userCharacterGroup_ ? userCharacterGroup_->UserCharacter() : nullptr;
    if (!masterCharacter_) return;
    std::shared_ptr<const UserCharacterGroupEntity> group = userCharacterGroup_;
    if (!group) {
        // Stands in for the group of a character not owned yet and carries just the character id.
        // It stays out of userCharacterGroup_, because IsNewCharacter tests that field for null.
        auto unowned = std::make_shared<UserCharacterGroupEntity>();
        unowned->SetField(engine::JsonDict{{"characterId", masterCharacter_->Id()}});
        group = std::move(unowned);
    }
    characterView_ = CharacterData(std::move(group));
}

// Unlike GetStorageId, this still answers for a row without its master, so such a row keeps its
// place when sorting by GetOrder.
std::int64_t StorageGridCellData::Id() const {
    return userStorage_ ? userStorage_->Id() : 0;
}
std::int64_t StorageGridCellData::GetStorageId() const {
    return IsNull() ? 0 : userStorage_->Id();
}
std::int32_t StorageGridCellData::Level() const {
    return userCharacter_ ? userCharacter_->Level() : 0;
}
std::int32_t StorageGridCellData::AdditionalPoint() const {
    return userCharacter_ ? userCharacter_->AdditionalPoint() : 0;
}
bool StorageGridCellData::IsMaximumAdditionalPoint() const {
    // Points above the maximum count as maximum too. A character not owned has 0 points.
    return AdditionalPoint() >= MasterGameConstantRepository::MaximumAdditionalPoint();
}
bool StorageGridCellData::IsExpFamiliary() const {
    return masterCharacter_ && masterCharacter_->IsExpFamiliary();
}
std::int64_t StorageGridCellData::GetExperience() const {
    return masterCharacter_ ? masterCharacter_->ConvertedExperience() : 0;
}
std::int32_t StorageGridCellData::GetCharacterType() const {
    // Without a master row the type falls back to 1, which IsRemovedBy counts as Weapon; the
    // rarity below falls back to 0, which matches no rarity class.
    return masterCharacter_ ? static_cast<std::int32_t>(masterCharacter_->TypeId()) : 1;
}
std::int32_t StorageGridCellData::GetCharacterRarityType() const {
    return masterCharacter_ ? static_cast<std::int32_t>(masterCharacter_->RarityId()) : 0;
}
std::string StorageGridCellData::GetCharacterCategoryName() const {
    auto category = masterCharacter_ ? masterCharacter_->MasterCharacterCategory() : nullptr;
    return category && category->Name() ? *category->Name() : std::string();
}
std::string StorageGridCellData::GetWeaponName() const {
    return masterCharacter_ && masterCharacter_->Name() ? *masterCharacter_->Name() : std::string();
}
std::int64_t StorageGridCellData::MasterCharacterId() const {
    return masterCharacter_ ? masterCharacter_->Id() : 0;
}

const std::vector<StorageGridCellData::Storage>& StorageGridCellData::FindAllSameCharacterId() {
    if (sameCharacterList_.empty() && masterCharacter_)
        if (auto rows = UserStorageRepository::FindAllByCharacterId(masterCharacter_->Id()))
            sameCharacterList_ = *rows;
    return sameCharacterList_;
}

std::size_t StorageGridCellData::GetSameCharactersCount() {
    return FindAllSameCharacterId().size();
}

// Builds new wrappers on each call and does not use the list kept by FindAllSameCharacterId.
StorageGridCellDataList StorageGridCellData::ToStorageGridCellDataList() const {
    if (!masterCharacter_) return {};
    auto list = ToStorageGridCellDataListByCharacterId(masterCharacter_->Id());
    return list ? *list : StorageGridCellDataList();
}

// Tells whether the row belongs to the class. Classes overlap: an owned weapon of rarity 2 below
// the maximum points matches Weapon, Rare and Add, so any one of those switches being off hides
// it.
bool StorageGridCellData::IsRemovedBy(StorageFilterSearchType type) const {
    const int rarity = GetCharacterRarityType();
    switch (type) {
        case StorageFilterSearchType::Weapon:
            return GetCharacterType() == 1;
        case StorageFilterSearchType::Familiar:
            // Two character types share the one Familiar switch.
            return GetCharacterType() == 2 || GetCharacterType() == 3;
        case StorageFilterSearchType::ExRare:
            return rarity == 1;
        case StorageFilterSearchType::Rare:
            return rarity == 2;
        case StorageFilterSearchType::SuperRare:
            return rarity == 3;
        case StorageFilterSearchType::UltraRare:
            return rarity == 4;
        case StorageFilterSearchType::New:
            return IsNewCharacter();
        case StorageFilterSearchType::Add:
            // New rows are excluded here, so a row is never both New and Add. Add and Limit also
            // exclude each other, since they split at the maximum points.
            return !IsNewCharacter() && !IsMaximumAdditionalPoint();
        case StorageFilterSearchType::Limit:
            return IsMaximumAdditionalPoint();
    }
    return false;
}

std::optional<StorageGridCellDataList>
StorageGridCellData::ToStorageGridCellDataListOrderByDescendingNewCharacter() {
    const auto& rows = UserStorageRepository::EntityList();
    if (rows.empty()) return std::nullopt;
    StorageGridCellDataList list;
    list.reserve(rows.size());
    for (const auto& row : rows) list.push_back(std::make_shared<StorageGridCellData>(row));
    return ToSort(std::move(list));
}

std::optional<StorageGridCellDataList> StorageGridCellData::ToStorageGridCellDataListByCharacterId(
    std::int64_t characterId) {
    auto rows = UserStorageRepository::FindAllByCharacterId(characterId);
    if (!rows || rows->empty()) return std::nullopt;
    StorageGridCellDataList list;
    for (const auto& row : *rows) list.push_back(std::make_shared<StorageGridCellData>(row));
    return list;
}

// Gives every category a 64-bit key, so one comparison in ToSort serves them all. Missing parts
// give 0.
std::int64_t StorageGridCellData::SortKey(std::int32_t category) const {
    const auto& m = masterCharacter_;
    switch (static_cast<CharacterSortCategoryType>(category)) {
        case CharacterSortCategoryType::Level:
            return Level();
        case CharacterSortCategoryType::Cost:
            return m ? m->SortieCost() : 0;
        case CharacterSortCategoryType::AddPoint:
            return AdditionalPoint();
        case CharacterSortCategoryType::GetOrder:
            return Id();
        case CharacterSortCategoryType::Chara:
            return m ? m->Id() : 0;
        case CharacterSortCategoryType::Rarity:
            // Rarity leaves the switch for the shared return below, which also serves any category
            // value not listed.
            break;
    }
    return GetCharacterRarityType();
}

std::optional<StorageGridCellDataList> StorageGridCellData::ToSort(
    std::optional<StorageGridCellDataList> result) {
    if (!result || result->empty()) return result;
    const auto& settings = TempStorageSettingRepository::EntityList();
    // The front row is read next, which needs a non-empty table.
    if (settings.empty()) TempStorageSettingRepository::Initialize();
    const auto& setting = *TempStorageSettingRepository::EntityList().front();
    const auto category = static_cast<std::int32_t>(setting.GetSortCategory());
    const bool ascending = setting.GetSortOrder() == CharacterSortOrderType::Order;
    StorageGridCellDataList sorted = *result;
    // Stability keeps rows with equal keys in their incoming order in both directions: keys 3, 1,
    // 3 sorted descending give the first 3, the third row's 3, then 1.
    std::stable_sort(sorted.begin(), sorted.end(), [&](const auto& a, const auto& b) {
        const std::int64_t ka = a->SortKey(category), kb = b->SortKey(category);
        // Both directions use a strict comparison, as std::stable_sort requires; using <= or >=
        // would break its ordering rule.
        return ascending ? ka < kb : ka > kb;
    });
    return sorted;
}

}  // namespace Tarvik
