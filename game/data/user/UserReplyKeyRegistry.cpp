/*
 * Builds the map from reply key to user table and answers lookups in it. The first call of Find or
 * Keys runs Table, which fills a builder through the two helper functions and keeps the result.
 * UserReplyFrame::Apply gets its ReplyTable pointers from Find, then stages and commits the
 * reply's rows through them. The map does not change once built, so those pointers stay valid
 * between replies and lookups need no lock.
 */
#include "game/data/user/UserReplyTables.h"

#include "game/data/user/UserBasicInfoRepository.h"
#include "game/data/user/UserCharacterAlbumRepository.h"
#include "game/data/user/UserCharacterRepository.h"
#include "game/data/user/UserDeviceRepository.h"
#include "game/data/user/UserGachaRepository.h"
#include "game/data/user/UserItemRepository.h"
#include "game/data/user/UserMissionRepository.h"
#include "game/data/user/UserPartyArenaRepository.h"
#include "game/data/user/UserPartyNormalRepository.h"
#include "game/data/user/UserPresentBoxRepository.h"
#include "game/data/user/UserStageRepository.h"

namespace Tarvik {

namespace {
// Account, characters, parties and items.
void AddTablesI(UserReplyKeyRegistry::Builder& b) {
    // The string is also the name under which UserReplyFrame looks for the list of rows in the
    // reply, so it must match the reply's key letter for letter.
    UserReplyKeyRegistry::Add<UserBasicInfoRepository>(b, "userBasicInfo");
    UserReplyKeyRegistry::Add<UserCharacterRepository>(b, "userCharacter");
    UserReplyKeyRegistry::Add<UserCharacterGroupRepository>(b, "userCharacterGroup");
    UserReplyKeyRegistry::Add<UserCharacterVoiceRepository>(b, "userCharacterVoice");
    // One entry serves rows and removals alike: when this key is passed in deletionKeys, the ids
    // are read from the list of the same name inside the reply's "deleted" object.
    UserReplyKeyRegistry::Add<UserStorageRepository>(b, "userStorage");
    UserReplyKeyRegistry::Add<UserPlayerAbilityRepository>(b, "userPlayerAbility");
    UserReplyKeyRegistry::Add<UserPartyNormalRepository>(b, "userPartyNormal");
    UserReplyKeyRegistry::Add<UserItemRepository>(b, "userItem");
    UserReplyKeyRegistry::Add<UserItemShopRepository>(b, "userItemShop");
    UserReplyKeyRegistry::Add<UserGemShopRepository>(b, "userGemShop");
    UserReplyKeyRegistry::Add<UserPurchaseRepository>(b, "userPurchase");
}

// Progress, missions, presents, gacha, albums, receipts and the arena parties.
void AddTablesII(UserReplyKeyRegistry::Builder& b) {
    using R = UserReplyKeyRegistry;
    R::Add<UserDeviceRepository>(b, "userDevice");
    R::Add<UserMigrateRepository>(b, "userMigrate");
    R::Add<UserReceiveBeaconRewardRepository>(b, "userReceiveBeaconReward");
    R::Add<UserReceiveCompensationRepository>(b, "userReceiveCompensation");
    R::Add<UserStageRepository>(b, "userStage");
    R::Add<UserChallengeRepository>(b, "userChallenge");
    R::Add<UserScenarioRepository>(b, "userScenario");
    R::Add<UserBattleRecordRepository>(b, "userBattleRecord");
    R::Add<UserMissionRepository>(b, "userMission");
    R::Add<UserMissionRecordCommonRepository>(b, "userMissionRecordCommon");
    R::Add<UserMissionRecordCharacterCategoryRepository>(b, "userMissionRecordCharacterCategory");
    R::Add<UserMissionRecordCharacterRepository>(b, "userMissionRecordCharacter");
    R::Add<UserMissionRecordEnemyRepository>(b, "userMissionRecordEnemy");
    R::Add<UserMissionRecordQuestRepository>(b, "userMissionRecordQuest");
    R::Add<UserMissionRecordStageRepository>(b, "userMissionRecordStage");
    R::Add<UserPresentBoxRepository>(b, "userPresentBox");
    R::Add<UserLoginBonusRepository>(b, "userLoginBonus");
    R::Add<UserGachaRepository>(b, "userGacha");
    R::Add<UserStepupGachaRepository>(b, "userStepupGacha");
    R::Add<UserEventGachaRepository>(b, "userEventGacha");
    R::Add<UserCharacterAlbumRepository>(b, "userCharacterAlbum");
    R::Add<UserEnemyAlbumRepository>(b, "userEnemyAlbum");
    R::Add<UserSalesRepository>(b, "userSales");
    R::Add<UserPartyArenaRepository>(b, "userPartyArena");
}
}  // namespace

// C++ runs the initialiser of a local static once, and threads that arrive meanwhile wait for it.
// The two helpers must not call Find or Keys, which would enter this initialiser again while it
// runs.
const UserReplyKeyRegistry::Builder& UserReplyKeyRegistry::Table() {
    // Built once and never changed after.
    static const Builder table = [] {
        Builder b;
        AddTablesI(b);
        AddTablesII(b);
        return b;
    }();
    return table;
}

const ReplyTable* UserReplyKeyRegistry::Find(const std::string& key) {
    auto& table = Table();
    auto it = table.find(key);
    // The map keeps ownership of the table, so callers must not delete it. UserReplyFrame::Apply
    // logs a null result and skips that key.
    return it == table.end() ? nullptr : it->second.get();
}

std::vector<std::string> UserReplyKeyRegistry::Keys() {
    std::vector<std::string> keys;
    // Keys come out in the map's sorted order, not in the order they were added: userBasicInfo is
    // first and userStorage last.
    for (auto& [key, _] : Table()) keys.push_back(key);
    return keys;
}

}  // namespace Tarvik
