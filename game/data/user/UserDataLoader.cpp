/*
 * Loads the player's tables from their files in one fixed order, and empties the same tables again
 * on a reset. Both ways go through the one type list, so a table added there is loaded and emptied
 * alike. Damaged tables are collected while loading, and if there are any, a flag in the local
 * device record asks for a full fetch. Loading and emptying must happen on the main thread, and
 * Delete first waits until the reply writes are idle.
 */
#include "game/data/user/UserDataLoader.h"

#include "engine/core/Log.h"
#include "engine/runtime/MainThread.h"
#include "engine/rx/Observable.h"
#include "game/data/local/LocalUserRepository.h"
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
#include "game/data/user/UserReplyFrame.h"
#include "game/data/user/UserStageRepository.h"

namespace Tarvik {

namespace {

// The load order. The exploration, achievement and two advert reward tables are never read
// from a file and stay empty.
using UserTables = TableLoadList<
    UserArenaHistoryRepository, UserBattleClearHistoryRepository, UserBasicInfoRepository,
    UserBattleRecordRepository, UserBattleStartHistoryRepository, UserChallengeRepository,
    UserCharacterRepository, UserCharacterGroupRepository, UserCharacterAlbumRepository,
    UserCharacterVoiceRepository, UserDeviceRepository, UserEventGachaRepository,
    UserEnemyAlbumRepository, UserGachaRepository, UserGachaHistoryRepository,
    UserGemShopRepository, UserItemRepository, UserItemShopRepository, UserLoginBonusRepository,
    UserMigrateRepository, UserMissionRepository, UserMissionRecordCharacterRepository,
    UserMissionRecordCharacterCategoryRepository, UserMissionRecordCommonRepository,
    UserMissionRecordEnemyRepository, UserMissionRecordQuestRepository,
    UserMissionRecordStageRepository, UserPartyArenaRepository, UserPartyNormalRepository,
    UserPlayerAbilityRepository, UserPresentBoxRepository, UserPurchaseRepository,
    UserReceiveBeaconRewardRepository, UserReceiveCompensationRepository, UserSalesRepository,
    UserScenarioRepository, UserStageRepository, UserStepupGachaRepository, UserStorageRepository>;

// The device record is read before it is changed, so its other settings survive; a device
// record that cannot be read itself is left to the device loader.
void FlagFullSync() {
    // Loading first matters because the save below writes the record back: saving over an unread
    // record would lose the settings in its file.
    auto failure = TableLoadStep::Load<LocalUserRepository>();
    if (failure) return;
    try {
        // A failed save is logged and not passed on, so Load can still return its list of damaged
        // tables to the caller.
        LocalUserRepository::SaveShouldGetUserData(true);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("UserDataLoader: could not flag the full sync: ") +
                           e.what());
    }
}

}  // namespace

std::vector<DamagedTable> UserDataLoader::Load() {
    engine::AssertMainThread("UserDataLoader::Load");
    std::vector<DamagedTable> damaged;
    UserTables::Load(damaged);
    // Checked once after the whole list has run, so several damaged tables lead to a single write
    // of the flag.
    if (!damaged.empty()) FlagFullSync();
    return damaged;
}

engine::rx::Observable<engine::rx::Unit> UserDataLoader::Delete() {
    // The emptying happens when WhenIdle emits, not when Delete is called, and that emission must
    // arrive on the main thread because DeleteNow asserts it. The unit is passed on after
    // DeleteNow, so a subscriber finds the tables already empty.
    return UserReplyFrame::WhenIdle().Select([](const engine::rx::Unit& unit) {
        DeleteNow();
        return unit;
    });
}

// Does not wait for anything: a caller that skips Delete must itself be sure that no reply write
// is still running.
void UserDataLoader::DeleteNow() {
    engine::AssertMainThread("UserDataLoader::Delete");
    UserTables::DeleteAll();
}

}  // namespace Tarvik
