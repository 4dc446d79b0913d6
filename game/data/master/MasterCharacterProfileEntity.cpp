/*
 * Joins a profile to its character row, builds two display texts from its fields, and selects
 * profile rows by album type for the repository.
 */
#include "game/data/master/MasterCharacterProfileEntity.h"

#include "game/data/master/MasterCharacterProfileRepository.h"
#include "game/data/master/MasterCharacterRepository.h"

namespace Tarvik {

std::shared_ptr<MasterCharacterEntity> MasterCharacterProfileEntity::masterCharacter() const {
    return MasterCharacterRepository::FindById(characterId);
}

std::string MasterCharacterProfileEntity::AgeAndGenderToString() const {
    return age.value_or("") + "/" + gender.value_or("");
}

std::string MasterCharacterProfileEntity::BirthDayToString() const {
    // Integer division and remainder split the number: 1103 gives 11 and 3, and an unset 0 gives 0
    // for both.
    return std::to_string(birthday / 100) + "月　" + std::to_string(birthday % 100) + "日";
}

std::optional<MasterCharacterProfileRepository::RowList>
MasterCharacterProfileRepository::FindAllUnit() {
    // Captures nothing, so one static predicate, built on the first call, can serve all later
    // ones.
    static const Predicate test = [](const MasterCharacterProfileEntity& row) {
        return row.AlbumTypeId() == AlbumType::Unit;
    };
    return FindAllBy(test);
}

std::optional<MasterCharacterProfileRepository::RowList>
MasterCharacterProfileRepository::FindAllFamiliarAndArtifact() {
    static const Predicate test = [](const MasterCharacterProfileEntity& row) {
        // Tests a single album type, whereas the character table's method of the same name accepts
        // two character types.
        return row.AlbumTypeId() == AlbumType::Familiar;
    };
    return FindAllBy(test);
}

std::optional<MasterCharacterProfileRepository::RowList>
MasterCharacterProfileRepository::FindAllEnemy() {
    return FindAllByAlbumTypeId(AlbumType::Enemy);
}

}  // namespace Tarvik
