/*
 * Reads mission progress from the player's own tables: rank, character ownership and album sizes.
 * The character album is one table for several kinds, so its rows are sorted out through their
 * master rows.
 */
#include "game/data/master/MasterCharacterRepository.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/data/user/UserCharacterAlbumRepository.h"
#include "game/data/user/UserCharacterRepository.h"
#include "game/home/mission/MissionProgressCounters.h"

namespace Tarvik {

namespace {
template <class Repository, class Predicate>
std::int32_t CountRows(Predicate predicate) {
    // Rows are dereferenced without a test, so EntityList must hold no null entry; an empty table
    // gives 0.
    std::int32_t count = 0;
    for (auto& row : Repository::EntityList())
        if (predicate(*row)) ++count;
    return count;
}
}  // namespace

std::int32_t MissionProgressCounters::UserRank() {
    auto user = UserBasicInfoRepository::GetCurrentUser();
    // Without a current user the rank counts as 0.
    return user ? user->Rank() : 0;
}
bool MissionProgressCounters::OwnsCharacter(std::int64_t characterId) {
    return UserCharacterGroupRepository::FindByCharacterId(characterId) != nullptr;
}
std::int32_t MissionProgressCounters::UnitAlbumCount() {
    return CountRows<UserCharacterAlbumRepository>([](const auto& album) {
        // An album row whose character has no master row is not counted.
        auto character = MasterCharacterRepository::FindById(album.CharacterId());
        return character && character->IsUnit();
    });
}
std::int32_t MissionProgressCounters::FamiliarAndArtifactAlbumCount() {
    return CountRows<UserCharacterAlbumRepository>([](const auto& album) {
        auto character = MasterCharacterRepository::FindById(album.CharacterId());
        // Either kind is enough, and a row adds at most 1.
        return character && (character->IsFamiliar() || character->IsArtifact());
    });
}
std::int32_t MissionProgressCounters::EnemyAlbumCount() {
    return UserEnemyAlbumRepository::Count();
}

}  // namespace Tarvik
