/*
 * Checks the round trip between the user tables in memory and their files. A full reply fills and
 * saves the tables, DeleteNow empties the memory, and Load must rebuild the same rows from what is
 * on disk. Tables outside the load order, and history tables that get no row from a reply, are
 * saved by hand to cover both sides.
 */
#include <filesystem>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "game/data/local/LocalDataLoader.h"
#include "game/data/user/UserCharacterAlbumRepository.h"
#include "game/data/user/UserDataLoader.h"
#include "game/data/user/UserDeviceRepository.h"
#include "game/data/user/UserGachaRepository.h"
#include "game/data/user/UserPartyArenaRepository.h"
#include "game/data/user/UserReplyTables.h"
#include "game/data/user/UserStageRepository.h"
#include "tests/game/data/user/UserTablesIIFixture.h"

namespace tables_test {
namespace {

using namespace Tarvik;
using namespace tables_ii;

TEST_F(TablesII, LoadBringsBackWhatARealReplyWroteAndKeepsNeverLoadedTablesEmpty) {
    ApplyAndSettle(FullSync(), UserReplyKeyRegistry::Keys());
    // These two tables get a real file, so a count of 0 after Load means the file was passed over,
    // not that it was missing.
    UserExploreRepository::Insert(*Parse(R"({"id":1})").AsDict());
    UserExploreRepository::SaveSync(true);
    UserReceiveAdRewardRepository::Insert(*Parse(R"({"id":1})").AsDict());
    UserReceiveAdRewardRepository::SaveSync(true);
    // Taken before the delete, as the text that the reloaded rows must match.
    auto before = RowsJson<UserPartyArenaRepository>();
    UserDataLoader::DeleteNow();
    // Both tables are emptied directly, so the later zero counts don't depend on DeleteNow
    // covering them.
    UserExploreRepository::DeleteAll();
    UserReceiveAdRewardRepository::DeleteAll();
    EXPECT_EQ(UserStageRepository::Count(), 0);
    EXPECT_TRUE(FileExists<UserStageRepository>()) << "Delete leaves the files";

    EXPECT_TRUE(UserDataLoader::Load().empty());
    EXPECT_EQ(RowsJson<UserPartyArenaRepository>(), before);
    EXPECT_EQ(UserGachaRepository::FindById(7)->UserId(), 3);
    EXPECT_EQ(UserExploreRepository::Count(), 0);
    EXPECT_EQ(UserReceiveAdRewardRepository::Count(), 0);
}

// Every table of the load order, each run of it: what DeleteNow empties, Load brings back.
TEST_F(TablesII, DeleteNowEmptiesAndLoadRestoresEveryLoadedTable) {
    ApplyAndSettle(FullSync(), UserReplyKeyRegistry::Keys());
    std::map<std::string, std::string> written;
    for (auto& key : UserReplyKeyRegistry::Keys()) {
        written[key] = UserReplyKeyRegistry::Find(key)->RowsJson();
        // Guards against an empty comparison: if a table had no row 7 here, the checks after
        // DeleteNow would pass without proving anything.
        ASSERT_NE(written[key].find("\"id\":7"), std::string::npos) << key;
    }
    // The history tables no reply key fills.
    auto saveOne = [](auto tag) {
        using Repository = typename decltype(tag)::type;
        // The tag carries just a type, since the repository is used through static calls; one row
        // is inserted and written at once.
        Repository::Insert(*Parse(R"({"id":5})").AsDict());
        Repository::SaveSync(true);
    };
    saveOne(std::type_identity<UserArenaHistoryRepository>{});
    saveOne(std::type_identity<UserBattleClearHistoryRepository>{});
    saveOne(std::type_identity<UserBattleStartHistoryRepository>{});
    saveOne(std::type_identity<UserGachaHistoryRepository>{});
    auto historyCounts = [] {
        return std::vector<int>{
            UserArenaHistoryRepository::Count(), UserBattleClearHistoryRepository::Count(),
            UserBattleStartHistoryRepository::Count(), UserGachaHistoryRepository::Count()};
    };

    UserDataLoader::DeleteNow();
    // Looks for the missing row 7 rather than for an exact empty text, so the check doesn't depend
    // on how an empty table is printed.
    for (auto& [key, json] : written)
        EXPECT_EQ(UserReplyKeyRegistry::Find(key)->RowsJson().find("\"id\":7"), std::string::npos)
            << key;
    EXPECT_EQ(historyCounts(), (std::vector<int>{0, 0, 0, 0}));

    // Load returns the tables it could not read, so an empty result means that none was damaged.
    EXPECT_TRUE(UserDataLoader::Load().empty());
    for (auto& [key, json] : written)
        EXPECT_EQ(UserReplyKeyRegistry::Find(key)->RowsJson(), json) << key;
    EXPECT_EQ(historyCounts(), (std::vector<int>{1, 1, 1, 1}));
}

}  // namespace
}  // namespace tables_test
