/*
 * Checks that a reply with one row under every registered key reaches the tables and their files,
 * and that tables without a reply key stay empty.
 */
#include <filesystem>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "game/data/local/LocalUserRepository.h"
#include "game/data/user/UserCharacterAlbumRepository.h"
#include "game/data/user/UserDeviceRepository.h"
#include "game/data/user/UserGachaRepository.h"
#include "game/data/user/UserItemRepository.h"
#include "game/data/user/UserMissionRepository.h"
#include "game/data/user/UserPartyArenaRepository.h"
#include "game/data/user/UserPresentBoxRepository.h"
#include "game/data/user/UserReplyTables.h"
#include "game/data/user/UserStageRepository.h"
#include "tests/game/data/user/UserTablesIIFixture.h"

namespace tables_test {
namespace {

using namespace Tarvik;
using namespace tables_ii;

TEST_F(TablesII, AFullSyncFillsEveryKeyAndLeavesTheUnfilledTablesEmpty) {
    auto keys = UserReplyKeyRegistry::Keys();
    // A fixed count, so adding or removing a registry key fails here until the number is changed
    // too.
    EXPECT_EQ(keys.size(), 35u);
    ApplyAndSettle(FullSync(), keys);
    // FullSync puts id 7 and userId 3 in each row, so these values show that both fields were read
    // and that the lookup by user works.
    EXPECT_EQ(UserPartyArenaRepository::FindById(7)->UserId(), 3);
    EXPECT_EQ(UserStageRepository::FindByUserId(3)->Id(), 7);
    EXPECT_EQ(UserMissionRecordStageRepository::Count(), 1);
    EXPECT_EQ(UserSalesRepository::Count(), 1);
    // The saved file must hold the same rows as memory once the reply has settled.
    EXPECT_EQ(FileJson<UserPresentBoxRepository>(), RowsJson<UserPresentBoxRepository>());
    EXPECT_EQ(UserReceiveAdRewardRepository::Count(), 0);
    EXPECT_EQ(UserReceiveOfferwallRewardRepository::Count(), 0);
    EXPECT_EQ(UserAchievementRepository::Count(), 0);
    EXPECT_EQ(UserExploreRepository::Count(), 0);
    EXPECT_EQ(UserArenaHistoryRepository::Count(), 0);
    EXPECT_FALSE(UserExploreEntity().Enable());
}

}  // namespace
}  // namespace tables_test
