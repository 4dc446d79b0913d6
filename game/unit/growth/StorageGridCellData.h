// One stored duplicate as the storage screens see it: the stored row joined to its master
// character and the player's owned copy, and the storage list's queries, filter and sort.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/data/unit/CharacterData.h"

namespace Tarvik {

class UserStorageEntity;
class UserCharacterGroupEntity;
class UserCharacterEntity;
class MasterCharacterEntity;

// The classes of stored rows the storage filter switches let through.
enum class StorageFilterSearchType {
    Weapon = 1,
    Familiar = 2,
    ExRare = 3,
    Rare = 4,
    SuperRare = 5,
    UltraRare = 6,
    New = 7,
    Add = 8,
    Limit = 9,
};

class StorageGridCellData;
using StorageGridCellDataList = std::vector<std::shared_ptr<StorageGridCellData>>;

class StorageGridCellData {
public:
    using Storage = std::shared_ptr<UserStorageEntity>;

    // The lookups are made once; the owned character is the table's own row, so values a
    // reply writes into it are seen.
    explicit StorageGridCellData(Storage userStorage);

    const Storage& UserStorage() const { return userStorage_; }
    const std::shared_ptr<MasterCharacterEntity>& GetMasterCharacter() const {
        return masterCharacter_;
    }
    const std::shared_ptr<UserCharacterEntity>& UserCharacter() const { return userCharacter_; }
    // The character as the unit grids see it, so a slot shows their pictures: the owned group,
    // or for a character not owned yet a group row of its own that no table holds.
    const CharacterData& CharacterView() const { return characterView_; }

    std::int64_t Id() const;
    // The id a request may carry: 0 for a row without its master row (never to be sent).
    std::int64_t GetStorageId() const;
    std::int32_t Level() const;
    std::int32_t AdditionalPoint() const;
    bool IsMaximumAdditionalPoint() const;
    bool IsNewCharacter() const { return !userCharacterGroup_; }
    bool IsNull() const { return !userStorage_ || !masterCharacter_; }
    bool IsExpFamiliary() const;
    std::int64_t GetExperience() const;
    std::int32_t GetCharacterType() const;
    std::int32_t GetCharacterRarityType() const;
    std::string GetCharacterCategoryName() const;
    std::string GetWeaponName() const;
    std::int64_t MasterCharacterId() const;

    // Every stored row of this character in table order, this one included; empty without a
    // master row. The first non-empty answer is kept.
    const std::vector<Storage>& FindAllSameCharacterId();
    std::size_t GetSameCharactersCount();
    StorageGridCellDataList ToStorageGridCellDataList() const;

    // Whether an off switch of this class leaves the row out.
    bool IsRemovedBy(StorageFilterSearchType type) const;

    // The whole storage, one wrapper per row, sorted by the storage sort setting; null when
    // the table is empty.
    static std::optional<StorageGridCellDataList>
    ToStorageGridCellDataListOrderByDescendingNewCharacter();
    // The rows of one character in table order, unsorted; null when none.
    static std::optional<StorageGridCellDataList> ToStorageGridCellDataListByCharacterId(
        std::int64_t characterId);
    // Stable sort by the storage setting (signed 64-bit keys; Order ascends, anything else
    // descends); a null or empty list comes back as it is.
    static std::optional<StorageGridCellDataList> ToSort(
        std::optional<StorageGridCellDataList> result);
    std::int64_t SortKey(std::int32_t category) const;

private:
    Storage userStorage_;
    std::shared_ptr<UserCharacterGroupEntity> userCharacterGroup_;
    std::shared_ptr<UserCharacterEntity> userCharacter_;
    std::shared_ptr<MasterCharacterEntity> masterCharacter_;
    CharacterData characterView_{nullptr};
    std::vector<Storage> sameCharacterList_;
};

}  // namespace Tarvik
