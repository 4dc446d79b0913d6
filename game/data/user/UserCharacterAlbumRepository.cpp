#include "game/data/user/UserCharacterAlbumRepository.h"

namespace Tarvik {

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
