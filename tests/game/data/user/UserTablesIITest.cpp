#include <filesystem>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/data/SaveLocationConstants.h"
#include "game/data/local/LocalDataLoader.h"
#include "game/data/local/LocalUserRepository.h"
#include "game/data/master/MasterChapterRepository.h"
#include "game/data/master/MasterCharacterProfileRepository.h"
#include "game/data/master/MasterCharacterRepository.h"
#include "game/data/master/MasterGachaStepupRepository.h"
#include "game/data/master/MasterItemRepository.h"
#include "game/data/master/MasterMissionRepository.h"
#include "game/data/master/MasterScenarioRepository.h"
#include "game/data/master/MasterStageRepository.h"
#include "game/data/user/UserCharacterAlbumRepository.h"
#include "game/data/user/UserCharacterRepository.h"
#include "game/data/user/UserDataLoader.h"
#include "game/data/user/UserDeviceRepository.h"
#include "game/data/user/UserGachaRepository.h"
#include "game/data/user/UserItemRepository.h"
#include "game/data/user/UserMissionRepository.h"
#include "game/data/user/UserPartyArenaRepository.h"
#include "game/data/user/UserPresentBoxRepository.h"
#include "game/data/user/UserReplyFrame.h"
#include "game/data/user/UserReplyTables.h"
#include "game/data/user/UserStageRepository.h"
#include "game/home/present/PresentboxData.h"
#include "tests/game/data/UserTablesFixture.h"

namespace tables_test {
namespace {

using namespace Tarvik;

class TablesII : public UserTables {
protected:
    void ApplyAndSettle(const std::string& result, const std::vector<std::string>& keys) {
        bool done = false;
        UserReplyFrame::Apply(Parse(result), keys).Subscribe([&](const ReplyApplyOutcome& o) {
            EXPECT_TRUE(o.failedTables.empty());
            done = true;
        });
        Settle();
        ASSERT_TRUE(done);
    }
    // A reply holding one row under every key the registry knows.
    static std::string FullSync() {
        std::string json = "{";
        for (auto& key : UserReplyKeyRegistry::Keys()) {
            if (json.size() > 1) json += ",";
            json += "\"" + key + "\":[{\"id\":7,\"userId\":3}]";
        }
        return json + "}";
    }
    static std::size_t FileCount(const std::string& folder) {
        if (!std::filesystem::exists(folder)) return 0;
        std::size_t n = 0;
        for (auto& entry : std::filesystem::directory_iterator(folder)) {
            static_cast<void>(entry);
            ++n;
        }
        return n;
    }
};

TEST_F(TablesII, AFullSyncFillsEveryKeyAndLeavesTheUnfilledTablesEmpty) {
    auto keys = UserReplyKeyRegistry::Keys();
    EXPECT_EQ(keys.size(), 35u);
    ApplyAndSettle(FullSync(), keys);
    EXPECT_EQ(UserPartyArenaRepository::FindById(7)->UserId(), 3);
    EXPECT_EQ(UserStageRepository::FindByUserId(3)->Id(), 7);
    EXPECT_EQ(UserMissionRecordStageRepository::Count(), 1);
    EXPECT_EQ(UserSalesRepository::Count(), 1);
    EXPECT_EQ(FileJson<UserPresentBoxRepository>(), RowsJson<UserPresentBoxRepository>());
    EXPECT_EQ(UserReceiveAdRewardRepository::Count(), 0);
    EXPECT_EQ(UserReceiveOfferwallRewardRepository::Count(), 0);
    EXPECT_EQ(UserAchievementRepository::Count(), 0);
    EXPECT_EQ(UserExploreRepository::Count(), 0);
    EXPECT_EQ(UserArenaHistoryRepository::Count(), 0);
    EXPECT_FALSE(UserExploreEntity().Enable());
}

TEST_F(TablesII, TheTransferPasswordNeverReachesTheFile) {
    ApplyAndSettle(
        R"({"userMigrate":[{"id":1,"migrateCode":"ABC","password":"secret-pw",
                             "expireDate":"2030-01-01 00:00:00"}]})",
        {"userMigrate"});
    auto row = UserMigrateRepository::FindById(1);
    EXPECT_EQ(row->Password().text, "secret-pw");
    EXPECT_TRUE(row->HasMigrationData());
    auto file = FileJson<UserMigrateRepository>();
    EXPECT_NE(file.find("ABC"), std::string::npos);
    EXPECT_EQ(file.find("secret-pw"), std::string::npos);
    EXPECT_EQ(file.find("password"), std::string::npos);

    // A file from an older build that still holds the password: dropped on load.
    UserMigrateRepository::DeleteAll();
    Vornex::TableFile::Write(true, UserMigrateRepository::FileBaseName(),
                             UserMigrateRepository::Get().SaveLocation(),
                             Vornex::Aes::DeriveKey(UserMigrateRepository::EncryptPassword(),
                                                    UserMigrateRepository::EncryptSalt()),
                             R"({"data":[{"id":1,"migrateCode":"ABC","password":"old-pw"}]})",
                             UserMigrateRepository::TableName());
    UserDataLoader::Load();
    ASSERT_TRUE(UserMigrateRepository::FindById(1));
    EXPECT_FALSE(UserMigrateRepository::FindById(1)->Password().text);
    EXPECT_FALSE(UserMigrateRepository::FindById(1)->HasMigrationData());
}

TEST_F(TablesII, TransferCodeValidity) {
    Vornex::ServerTime::Initialize(Vornex::DateTime::Parse("2026-05-01 12:00:00"));
    struct Case {
        const char* expire;
        bool valid;
    } cases[] = {{"2026-05-01 12:00:00", true},
                 {"2026-05-01 11:59:59", false},
                 {"2027-01-01 00:00:00", true},
                 {"no date", false}};
    for (auto& c : cases) {
        UserMigrateRepository::DeleteAll();
        auto row = UserMigrateRepository::Insert(
            *Parse(std::string(R"({"id":1,"expireDate":")") + c.expire + "\"}").AsDict());
        EXPECT_EQ(row->ValidExpireData(), c.valid) << c.expire;
    }
}

TEST_F(TablesII, LoadBringsBackWhatARealReplyWroteAndKeepsNeverLoadedTablesEmpty) {
    ApplyAndSettle(FullSync(), UserReplyKeyRegistry::Keys());
    UserExploreRepository::Insert(*Parse(R"({"id":1})").AsDict());
    UserExploreRepository::SaveSync(true);
    UserReceiveAdRewardRepository::Insert(*Parse(R"({"id":1})").AsDict());
    UserReceiveAdRewardRepository::SaveSync(true);
    auto before = RowsJson<UserPartyArenaRepository>();
    UserDataLoader::DeleteNow();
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
        ASSERT_NE(written[key].find("\"id\":7"), std::string::npos) << key;
    }
    // The history tables no reply key fills.
    auto saveOne = [](auto tag) {
        using Repository = typename decltype(tag)::type;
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
    for (auto& [key, json] : written)
        EXPECT_EQ(UserReplyKeyRegistry::Find(key)->RowsJson().find("\"id\":7"), std::string::npos)
            << key;
    EXPECT_EQ(historyCounts(), (std::vector<int>{0, 0, 0, 0}));

    EXPECT_TRUE(UserDataLoader::Load().empty());
    for (auto& [key, json] : written)
        EXPECT_EQ(UserReplyKeyRegistry::Find(key)->RowsJson(), json) << key;
    EXPECT_EQ(historyCounts(), (std::vector<int>{1, 1, 1, 1}));
}

TEST_F(TablesII, ADamagedFileMidOrderIsSetAsideAndTheLoadGoesOn) {
    ApplyAndSettle(FullSync(), UserReplyKeyRegistry::Keys());
    LocalUserRepository::SaveShouldGetUserData(false);
    UserItemRepository::Insert(*Parse(R"({"id":99})").AsDict());  // in memory, kept
    UserGemShopRepository::DeleteAll();
    UserStageRepository::DeleteAll();
    auto folder = *UserItemRepository::Get().SaveLocation();
    auto file = UserItemRepository::FileBaseName() + ".bytes";
    Vornex::ExIO::WriteAllBytes(folder, file, {1, 2, 3, 4, 5, 6, 7});

    auto damaged = UserDataLoader::Load();
    ASSERT_EQ(damaged.size(), 1u);
    EXPECT_EQ(damaged[0].table, "UserItemRepository");
    EXPECT_EQ(UserItemRepository::Count(), 2);     // as it was
    EXPECT_EQ(UserGemShopRepository::Count(), 1);  // before it
    EXPECT_EQ(UserStageRepository::Count(), 1);    // after it
    EXPECT_TRUE(Vornex::ExIO::ExsistFile(Vornex::ExIO::PathCombine(folder, file + ".damaged")));
    EXPECT_FALSE(FileExists<UserItemRepository>());
    EXPECT_TRUE(LocalUserRepository::ShouldGetUserData());

    // The next save writes a fresh file; the damaged copy stays, and a second one gets its own.
    UserItemRepository::SaveSync(true);
    Vornex::ExIO::WriteAllBytes(folder, file, {9, 9, 9});
    UserDataLoader::Load();
    EXPECT_TRUE(Vornex::ExIO::ExsistFile(Vornex::ExIO::PathCombine(folder, file + ".damaged")));
    EXPECT_TRUE(Vornex::ExIO::ExsistFile(Vornex::ExIO::PathCombine(folder, file + ".damaged.1")));
}

TEST_F(TablesII, AResetWhileWritesArePendingLeavesBothFoldersEmpty) {
    LocalUserRepository::SaveShouldGetUserData(false);
    UserReplyFrame::Apply(Parse(FullSync()), UserReplyKeyRegistry::Keys());
    auto userFolder = *UserStageRepository::Get().SaveLocation();
    auto localFolder = *LocalUserRepository::Get().SaveLocation();
    bool done = false;
    UserDataLoader::Delete().Subscribe([&](const engine::rx::Unit&) {
        Vornex::ExIO::DeleteAllFilesAndDirectories(userFolder);
        Vornex::ExIO::DeleteAllFilesAndDirectories(localFolder);
        LocalDataLoader::DeleteNow();
        done = true;
    });
    Settle();
    Settle();
    ASSERT_TRUE(done);
    EXPECT_EQ(FileCount(userFolder), 0u);
    EXPECT_EQ(FileCount(localFolder), 0u);
    EXPECT_EQ(UserStageRepository::Count(), 0);
    EXPECT_EQ(LocalUserRepository::Count(), 0);
}

TEST_F(TablesII, PresentListsAndForceReceivedBeyondThirtyTwoBits) {
    Vornex::ServerTime::Initialize(Vornex::DateTime::Parse("2026-05-01 12:00:00"));
    const std::int64_t big = (std::int64_t{1} << 33) + 5;
    ApplyAndSettle(R"({"userPresentBox":[
        {"id":8589934597,"expireDate":"2026-06-01 00:00:00"},
        {"id":2,"expireDate":"2026-05-01 12:00:00"},
        {"id":3,"expireDate":"2026-06-01 00:00:00","isReceived":true},
        {"id":4,"expireDate":"not a date"}]})",
                   {"userPresentBox"});
    auto receivable = UserPresentBoxRepository::FindAllReceivable();
    ASSERT_TRUE(receivable);
    ASSERT_EQ(receivable->size(), 1u);  // 2 ends now, 3 is taken, 4 has no date
    EXPECT_EQ((*receivable)[0]->Id(), big);
    EXPECT_TRUE(UserPresentBoxRepository::HasNewBatch());

    UserPresentBoxRepository::SetForceReceived(big & 0xffffffff);  // the low bits name no row
    EXPECT_FALSE(UserPresentBoxRepository::FindById(big)->IsReceived());
    UserPresentBoxRepository::SetForceReceived(big);
    EXPECT_TRUE(UserPresentBoxRepository::FindById(big)->IsReceived());
    EXPECT_FALSE(UserPresentBoxRepository::FindAllReceivable());
    EXPECT_FALSE(UserPresentBoxRepository::HasNewBatch());
    EXPECT_NE(FileJson<UserPresentBoxRepository>().find(R"("id":8589934597,)"), std::string::npos);
    EXPECT_EQ(FileJson<UserPresentBoxRepository>(), RowsJson<UserPresentBoxRepository>());
}

TEST_F(TablesII, MissionRewardWaitingAndChallengeFlags) {
    ApplyAndSettle(R"({"userMission":[{"id":1,"isClear":true,"isReceived":true},
                                      {"id":2,"isClear":false,"isReceived":true},
                                      {"id":3,"isClear":true}],
                       "userChallenge":[{"id":1,"stageId":4,"isClearedChallenge1":true,
                                         "isClearedChallenge3":true}]})",
                   {"userMission", "userChallenge"});
    auto waiting = UserMissionRepository::FindAllNotReceivedAndCleared();
    ASSERT_EQ(waiting.size(), 1u);
    EXPECT_EQ(waiting[0]->Id(), 3);
    EXPECT_TRUE(UserMissionRepository::HasNewBatch());
    UserMissionRepository::DeleteAll();
    EXPECT_TRUE(UserMissionRepository::FindAllNotReceivedAndCleared().empty());
    EXPECT_FALSE(UserMissionRepository::HasNewBatch());

    auto challenge = UserChallengeRepository::FindByStageId(4);
    EXPECT_EQ(challenge->ChallengeClearCount(), 2);
    for (auto [index, cleared] :
         {std::pair{0, true}, {1, false}, {2, true}, {3, false}, {-1, false}})
        EXPECT_EQ(challenge->IsClearedChallenge(index), cleared) << index;
}

TEST_F(TablesII, BattleStartHistorySettersKeepOneProvisionalRow) {
    UserBattleStartHistoryRepository::SetStageId(5);
    ASSERT_EQ(UserBattleStartHistoryRepository::Count(), 1);
    auto row = UserBattleStartHistoryRepository::FindById(0);
    EXPECT_EQ(row->StageId(), 5);
    UserBattleStartHistoryRepository::SetSlot({11, 12, 13});  // fewer than eleven
    EXPECT_EQ(row->Slot1(), 11);
    EXPECT_EQ(row->Slot3(), 13);
    EXPECT_EQ(row->Slot4(), 0);
    EXPECT_EQ(row->StageId(), 5);
    UserBattleStartHistoryRepository::SetSlot({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    EXPECT_EQ(row->Slot11(), 11);
    EXPECT_EQ(UserBattleStartHistoryRepository::Count(), 1);
    EXPECT_FALSE(FileExists<UserBattleStartHistoryRepository>());
}

TEST_F(TablesII, ArenaPartyFindersAndSlots) {
    ApplyAndSettle(R"({"userCharacterGroup":[{"id":50,"characterId":100101}],
                       "userPartyArena":[{"id":1,"partyNumber":1,"typeId":1,
                                          "position1CharacterGroupId":50,
                                          "position2CharacterGroupId":77},
                                         {"id":2,"partyNumber":1,"typeId":1}]})",
                   {"userCharacterGroup", "userPartyArena"});
    EXPECT_EQ(UserPartyArenaRepository::FindByPartyNumber(1)->Id(), 1);
    EXPECT_FALSE(UserPartyArenaRepository::FindAllByTypeId(ArenaType::Defence));
    EXPECT_EQ(UserPartyArenaRepository::FindAllByTypeId(ArenaType::Attack)->size(), 2u);
    auto party = UserPartyArenaRepository::FindById(1);
    EXPECT_TRUE(ArenaTypeExtensions::IsAttack(party->TypeId()));
    for (auto [position, id] :
         {std::pair{0, std::int64_t{100101}}, {1, 100901}, {2, 100901}, {5, 100901}, {-1, 100901}})
        EXPECT_EQ(party->CharacterIdByPositionId(position), id) << position;
    EXPECT_EQ(party->CharacterIdList(), (std::vector<std::int64_t>{50, 77, 0, 0, 0}));
    // A reply without the key leaves the table.
    ApplyAndSettle(R"({})", {"userStage"});
    EXPECT_EQ(UserPartyArenaRepository::Count(), 2);
}

}  // namespace
}  // namespace tables_test

namespace tables_test {
namespace {

class Presents : public TablesII {};

TEST_F(Presents, TheTwoTabsSortAndCap) {
    Vornex::ServerTime::Initialize(Vornex::DateTime::Parse("2026-05-01 12:00:00"));
    std::string rows;
    for (int id = 301; id >= 1; --id)  // receivable, inserted largest id first
        rows += "{\"id\":" + std::to_string(id) + ",\"expireDate\":\"2027-01-01 00:00:00\"},";
    for (int id = 1000; id < 1150; ++id)  // received, some long expired
        rows += "{\"id\":" + std::to_string(id) +
                ",\"isReceived\":true,\"expireDate\":\"2020-01-01 00:00:00\"},";
    rows.pop_back();
    ApplyAndSettle("{\"userPresentBox\":[" + rows + "]}", {"userPresentBox"});

    EXPECT_EQ(Tarvik::UserPresentBoxRepository::FindAllReceivable()->size(), 301u);
    auto list = Tarvik::PresentboxData::FindAllReceivable();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 300u);
    EXPECT_EQ(list->front()->UserPresentBox()->Id(), 1);
    EXPECT_EQ(list->back()->UserPresentBox()->Id(), 300);
    auto history = Tarvik::PresentboxData::FindAllHasReceived();
    ASSERT_TRUE(history);
    ASSERT_EQ(history->size(), 100u);
    EXPECT_EQ(history->front()->UserPresentBox()->Id(), 1149);
    EXPECT_EQ(history->back()->UserPresentBox()->Id(), 1050);

    Tarvik::UserPresentBoxRepository::DeleteAll();
    EXPECT_FALSE(Tarvik::PresentboxData::FindAllReceivable());
    EXPECT_FALSE(Tarvik::PresentboxData::FindAllHasReceived());
}

TEST_F(Presents, ExperiencePacksCountTheirTrueQuantityAgainstTheLimit) {
    Tarvik::MasterItemRepository::Insert(
        *Parse(R"({"id":80101,"limitCount":9000000000})").AsDict());
    Tarvik::MasterItemRepository::Insert(*Parse(R"({"id":20001,"limitCount":10})").AsDict());
    // Three million-packs times a large count overflow 32 bits.
    ApplyAndSettle(R"({"userPresentBox":[{"id":1,"relationId":2,"relationMasterId":80106,
                                          "quantity":3000},
                                         {"id":2,"relationId":2,"relationMasterId":80103,
                                          "quantity":3},
                                         {"id":3,"relationId":2,"relationMasterId":20001,
                                          "quantity":4},
                                         {"id":4,"relationId":2,"relationMasterId":55555,
                                          "quantity":4},
                                         {"id":5,"relationId":3,"quantity":1}],
                       "userItem":[{"id":1,"itemId":80101,"quantity":8999850000},
                                   {"id":2,"itemId":20001,"quantity":6}]})",
                   {"userPresentBox", "userItem"});
    auto present = [](std::int64_t id) { return Tarvik::UserPresentBoxRepository::FindById(id); };
    EXPECT_EQ(present(1)->GetTrueItemQuantity(), std::int64_t{3000} * 1000000);
    EXPECT_EQ(present(2)->GetTrueItemQuantity(), 150000);
    EXPECT_EQ(present(3)->GetTrueItemQuantity(), 4);
    EXPECT_TRUE(present(1)->HasLimitReached());
    EXPECT_FALSE(present(2)->HasLimitReached());  // exactly at the limit
    Tarvik::UserItemRepository::UpdateExperience(8999850001);
    EXPECT_TRUE(present(2)->HasLimitReached());
    EXPECT_FALSE(present(3)->HasLimitReached());  // 6 + 4 == 10
    EXPECT_FALSE(present(4)->HasLimitReached());  // no master row: never blocks
    EXPECT_FALSE(present(5)->HasLimitReached());  // scenarios have no limit
}

}  // namespace
}  // namespace tables_test

namespace tables_test {
namespace {

using namespace Tarvik;

class Joins : public TablesII {
protected:
    template <class Repo>
    static void Master(const std::string& rows) {
        auto list = List(rows);
        for (auto& row : *list) Repo::Insert(*row.AsDict());
    }
    template <class Row>
    static std::vector<std::int64_t> Ids(const std::vector<std::shared_ptr<Row>>& rows) {
        std::vector<std::int64_t> ids;
        for (auto& row : rows) ids.push_back(row->Id());
        return ids;
    }
};

TEST_F(Joins, StagesAndChaptersReleaseAcrossMasterAndUserRows) {
    Master<MasterStageRepository>(R"([{"id":1,"chapterId":10,"releaseStageId":0},
                                      {"id":2,"chapterId":10,"releaseStageId":1},
                                      {"id":3,"chapterId":11,"releaseStageId":2}])");
    // Master order is kept, not the order in which stages were cleared.
    Master<MasterChapterRepository>(R"([{"id":30,"questTypeId":1,"releaseStageId":2},
                                        {"id":20,"questTypeId":1,"releaseStageId":0},
                                        {"id":40,"questTypeId":4,"releaseStageId":0}])");
    using Ids64 = std::vector<std::int64_t>;
    EXPECT_EQ(Ids(*UserStageRepository::ReleasedStages(10)), Ids64{1});
    EXPECT_FALSE(UserStageRepository::ReleasedStages(99));          // no stages: null
    EXPECT_TRUE(UserStageRepository::ReleasedStages(11)->empty());  // none released
    EXPECT_EQ(Ids(UserStageRepository::FindAllReleasedChapter(QuestType::Story)), Ids64{20});
    EXPECT_TRUE(UserStageRepository::FindAllReleasedChapter(QuestType::Special).empty());

    ApplyAndSettle(R"({"userStage":[{"id":5,"stageId":1,"isCleared":false},
                                    {"id":6,"stageId":404,"isCleared":true}]})",
                   {"userStage"});
    EXPECT_EQ(Ids(*UserStageRepository::ReleasedStages(10)), Ids64{1});  // reached, not cleared
    ApplyAndSettle(R"({"userStage":[{"id":5,"isCleared":true},{"id":7,"stageId":2,
                                                               "isCleared":true}]})",
                   {"userStage"});
    EXPECT_EQ(Ids(*UserStageRepository::ReleasedStages(10)), (Ids64{1, 2}));
    EXPECT_EQ(Ids(*UserStageRepository::ReleasedStages(11)), Ids64{3});
    EXPECT_EQ(Ids(UserStageRepository::FindAllReleasedChapter(QuestType::Story)), (Ids64{30, 20}));

    EXPECT_EQ(UserStageRepository::FindById(5)->MasterStage()->Id(), 1);
    EXPECT_EQ(UserStageRepository::FindById(6)->MasterStage(), nullptr);
}

TEST_F(Joins, MissionCategoryListsGoThroughTheMasterRow) {
    Master<MasterMissionRepository>(R"([{"id":1,"categoryId":1},{"id":2,"categoryId":3},
                                        {"id":3,"categoryId":1},{"id":4,"categoryId":5}])");
    ApplyAndSettle(R"({"userMission":[{"id":10,"missionId":3},{"id":11,"missionId":2},
                                      {"id":12,"missionId":404},{"id":13,"missionId":1},
                                      {"id":14,"missionId":4}]})",
                   {"userMission"});
    using Ids64 = std::vector<std::int64_t>;
    using List = std::optional<UserMissionRepository::RowList>;
    struct Case {
        const char* name;
        List (*list)();
        Ids64 ids;  // empty: null
    };
    for (const Case& c : {Case{"normal", &UserMissionRepository::FindAllNormalMission, {10, 13}},
                          Case{"monthly", &UserMissionRepository::FindAllMonthlyMission, {}},
                          Case{"achieve", &UserMissionRepository::FindAllAchievementMission, {11}},
                          Case{"symbol", &UserMissionRepository::FindAllSymbolMission, {}},
                          Case{"event", &UserMissionRepository::FindAllEventMission, {14}}}) {
        auto rows = c.list();
        if (c.ids.empty())
            EXPECT_FALSE(rows) << c.name;
        else
            EXPECT_EQ(rows ? Ids(*rows) : Ids64{}, c.ids) << c.name;
    }
    EXPECT_EQ(UserMissionRepository::FindById(13)->MasterMission()->Id(), 1);
    EXPECT_EQ(UserMissionRepository::FindById(12)->MasterMission(), nullptr);  // in no list
}

TEST_F(Joins, APresentJoinsTheMasterRowOfWhatItGives) {
    Master<MasterCharacterRepository>(R"([{"id":100101}])");
    Master<MasterItemRepository>(R"([{"id":30101}])");
    Master<MasterScenarioRepository>(R"([{"id":5}])");
    ApplyAndSettle(R"({"userPresentBox":[
        {"id":1,"relationId":1,"relationMasterId":100101},
        {"id":2,"relationId":2,"relationMasterId":30101},
        {"id":3,"relationId":3,"relationMasterId":5},
        {"id":4,"relationId":1,"relationMasterId":30101},
        {"id":5,"relationId":2,"relationMasterId":5},
        {"id":6,"relationId":9,"relationMasterId":5}]})",
                   {"userPresentBox"});
    auto join = [](std::int64_t id) {
        return UserPresentBoxRepository::FindById(id)->MasterEntity();
    };
    auto character = join(1);
    ASSERT_TRUE(std::holds_alternative<std::shared_ptr<MasterCharacterEntity>>(character));
    EXPECT_EQ(std::get<std::shared_ptr<MasterCharacterEntity>>(character)->Id(), 100101);
    auto item = join(2);
    ASSERT_TRUE(std::holds_alternative<std::shared_ptr<MasterItemEntity>>(item));
    EXPECT_EQ(std::get<std::shared_ptr<MasterItemEntity>>(item)->Id(), 30101);
    auto scenario = join(3);
    ASSERT_TRUE(std::holds_alternative<std::shared_ptr<MasterScenarioEntity>>(scenario));
    EXPECT_EQ(std::get<std::shared_ptr<MasterScenarioEntity>>(scenario)->Id(), 5);
    // The kind decides the table: an id of another table, or an unknown kind, joins nothing.
    for (std::int64_t id : {4, 5, 6})
        EXPECT_TRUE(std::holds_alternative<std::monostate>(join(id))) << id;
}

TEST_F(Joins, GachaRecordsCountDrawsAndFindTheNextStep) {
    Master<MasterGachaStepupRepository>(R"([{"id":1,"gachaId":9,"stepUpCount":1,"price":100},
                                            {"id":4,"gachaId":8,"stepUpCount":2},
                                            {"id":2,"gachaId":9,"stepUpCount":2,"price":200},
                                            {"id":3,"gachaId":9,"stepUpCount":3,"price":300}])");
    ApplyAndSettle(R"({"userGacha":[{"id":1,"gachaId":9,"isDraw":true},
                                    {"id":2,"gachaId":9,"isDraw":false}],
                       "userStepupGacha":[{"id":1,"gachaId":9,"count":0}]})",
                   {"userGacha", "userStepupGacha"});
    EXPECT_EQ(UserGachaRepository::GetRollQty(9), 2);  // drawn or not
    EXPECT_EQ(UserGachaRepository::GetRollQty(8), 0);

    auto record = UserStepupGachaRepository::FindByGachaId(9);
    struct Case {
        int count, nextStep;
        std::int64_t nextRow;  // 0: none after the last step
    };
    for (auto c : {Case{0, 1, 1}, Case{1, 2, 2}, Case{2, 3, 3}, Case{3, 4, 0}}) {
        record->SetField(engine::JsonDict{{"count", c.count}});
        EXPECT_EQ(record->NextStep(), c.nextStep) << c.count;
        auto next = record->NextMasterGachaStepup();
        EXPECT_EQ(next ? next->Id() : 0, c.nextRow) << c.count;
        EXPECT_EQ(record->MasterGachaStepup()->Id(), 1) << c.count;  // the first, always
    }
}

TEST_F(Joins, AlbumSeenMarksAndTheFamiliarList) {
    Master<MasterCharacterRepository>(R"([{"id":1,"typeId":1},{"id":2,"typeId":2},
                                          {"id":3,"typeId":3},{"id":900,"typeId":1}])");
    Master<MasterCharacterProfileRepository>(R"([{"id":70,"characterId":900}])");
    EXPECT_TRUE(UserCharacterAlbumRepository::FindAllByFamiliarAndArtifact().empty());
    ApplyAndSettle(R"({"userCharacterAlbum":[{"id":1,"characterId":3,"isSeen":false},
                                             {"id":2,"characterId":1,"isSeen":true},
                                             {"id":3,"characterId":3,"isSeen":true},
                                             {"id":4,"characterId":404},
                                             {"id":5,"characterId":2}],
                       "userEnemyAlbum":[{"id":1,"enemyId":900,"isSeen":true,
                                          "killNum":4294967296},
                                         {"id":2,"enemyId":901}]})",
                   {"userCharacterAlbum", "userEnemyAlbum"});
    EXPECT_EQ(Ids(UserCharacterAlbumRepository::FindAllByFamiliarAndArtifact()),
              (std::vector<std::int64_t>{1, 3, 5}));
    EXPECT_FALSE(UserCharacterAlbumRepository::IsSeenByCharacterId(3));  // the first row decides
    EXPECT_TRUE(UserCharacterAlbumRepository::IsSeenByCharacterId(1));
    EXPECT_FALSE(UserCharacterAlbumRepository::IsSeenByCharacterId(77));
    EXPECT_TRUE(UserEnemyAlbumRepository::IsSeenByCharacterId(900));
    EXPECT_FALSE(UserEnemyAlbumRepository::IsSeenByCharacterId(901));

    auto known = UserEnemyAlbumRepository::FindById(1);
    EXPECT_EQ(known->KillNum(), std::int64_t{1} << 32);
    EXPECT_EQ(known->MasterCharacter()->Id(), 900);
    EXPECT_EQ(known->MasterCharacterProfile()->Id(), 70);
    auto unknown = UserEnemyAlbumRepository::FindById(2);
    EXPECT_EQ(unknown->MasterCharacter(), nullptr);
    EXPECT_EQ(unknown->MasterCharacterProfile(), nullptr);
}

}  // namespace
}  // namespace tables_test
