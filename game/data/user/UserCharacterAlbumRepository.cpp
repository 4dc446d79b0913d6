/*
 * Answers whether album entries have been seen and joins album rows to the master character
 * tables. A lookup that finds no album row counts as not seen, so callers need no null check. The
 * two joins of the enemy row are defined here too, beside the master repositories they need.
 */
#include "game/data/user/UserCharacterAlbumRepository.h"

#include "game/data/master/MasterCharacterProfileRepository.h"
#include "game/data/master/MasterCharacterRepository.h"

namespace Tarvik {

bool UserCharacterAlbumRepository::IsSeenByCharacterId(std::int64_t characterId) {
    auto row = FindByCharacterId(characterId);
    return row && row->IsSeen();
}

UserCharacterAlbumRepository::RowList UserCharacterAlbumRepository::FindAllByFamiliarAndArtifact() {
    RowList out;
    // The album row does not tell the kind, so each row's master character is asked; a row without
    // one is left out.
    for (auto& row : EntityList()) {
        auto master = MasterCharacterRepository::FindById(row->CharacterId());
        if (master && (master->IsFamiliar() || master->IsArtifact())) out.push_back(row);
    }
    return out;
}

std::shared_ptr<MasterCharacterEntity> UserEnemyAlbumEntity::MasterCharacter() const {
    return MasterCharacterRepository::FindById(enemyId);
}

std::shared_ptr<MasterCharacterProfileEntity> UserEnemyAlbumEntity::MasterCharacterProfile() const {
    return MasterCharacterProfileRepository::FindByCharacterId(enemyId);
}

// Kind and id must match in the same row; a row with the right id but another kind is not taken.
bool UserCharacterAlbumRepository::IsSeen(CharacterType type, std::int64_t characterId) {
    auto row = FindBy([&](const UserCharacterAlbumEntity& r) {
        return r.TypeId() == type && r.CharacterId() == characterId;
    });
    return row && row->IsSeen();
}

bool UserEnemyAlbumRepository::IsSeen(std::int64_t enemyId) {
    auto row = FindByEnemyId(enemyId);
    return row && row->IsSeen();
}

}  // namespace Tarvik
