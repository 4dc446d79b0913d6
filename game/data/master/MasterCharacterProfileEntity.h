// A row of the master character profiles: the album's profile of a character.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/data/master/MasterColumns.h"
#include "game/data/master/MasterRowDeclarations.h"
#include "game/shell/core/enums/AlbumType.h"

// One list feeds both the row macro in the entity and the finder macro in the repository, so a
// column added or renamed here changes both. Each entry gives the type, the field and the getter
// name: albumTypeId is read through AlbumTypeId() and searched through FindAllByAlbumTypeId. No
// entry here uses DATE.
#define TARVIK_MASTER_CHARACTER_PROFILE_COLUMNS(COL, DATE)              \
    COL(::Tarvik::AlbumType, albumTypeId, AlbumTypeId)                  \
    COL(std::int64_t, characterId, CharacterId)                         \
    COL(std::optional<std::string>, gender, Gender)                     \
    COL(std::optional<std::string>, age, Age)                           \
    COL(std::optional<std::string>, height, Height)                     \
    COL(std::optional<std::string>, weight, Weight)                     \
    COL(std::optional<std::string>, measurements, Measurements)         \
    COL(std::optional<std::string>, bloodType, BloodType)               \
    COL(std::int32_t, birthday, Birthday)                               \
    COL(std::optional<std::string>, hobby, Hobby)                       \
    COL(std::optional<std::string>, favoriteThings, FavoriteThings)     \
    COL(std::optional<std::string>, unfavoriteThings, UnfavoriteThings) \
    COL(std::optional<std::string>, characterVoice, CharacterVoice)     \
    COL(std::optional<std::string>, characterDetail, CharacterDetail)   \
    COL(std::optional<std::string>, weaponDetail, WeaponDetail)

namespace Tarvik {

// The text columns are optional, so code that reads them must handle an absent value, as
// AgeAndGenderToString does; the album type, character id and birthday are plain values.
class MasterCharacterProfileEntity final : public Vornex::EntityBase<MasterCharacterProfileEntity> {
    // No access label follows, so the members below have whatever access the macro leaves in
    // force.
    TARVIK_MASTER_ROW(MasterCharacterProfileEntity, TARVIK_MASTER_CHARACTER_PROFILE_COLUMNS, true)

    std::shared_ptr<MasterCharacterEntity> masterCharacter() const;
    // "{age}/{gender}", an absent text counting as empty.
    std::string AgeAndGenderToString() const;
    // "{month}月　{day}日" from month × 100 + day, unpadded.
    std::string BirthDayToString() const;
};

}  // namespace Tarvik
