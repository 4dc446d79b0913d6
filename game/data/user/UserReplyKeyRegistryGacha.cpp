// The reply keys of gacha, albums, sales and the arena parties.
#include "game/data/user/UserReplyTables.h"

#include "game/data/user/UserCharacterAlbumRepository.h"
#include "game/data/user/UserGachaRepository.h"
#include "game/data/user/UserPartyArenaRepository.h"

namespace Tarvik {

// Each call creates its own ReplyTable object, and UserReplyFrame tells tables apart by that
// object's address. A repository added under two keys would count as two tables, and a reply
// applied with both would write its file twice.
void UserReplyKeyRegistry::AddGachaTables(Builder& b) {
    Add<UserGachaRepository>(b, "userGacha");
    Add<UserStepupGachaRepository>(b, "userStepupGacha");
    Add<UserEventGachaRepository>(b, "userEventGacha");
    Add<UserCharacterAlbumRepository>(b, "userCharacterAlbum");
    Add<UserEnemyAlbumRepository>(b, "userEnemyAlbum");
    Add<UserSalesRepository>(b, "userSales");
    Add<UserPartyArenaRepository>(b, "userPartyArena");
}

}  // namespace Tarvik
