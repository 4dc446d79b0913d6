#include <filesystem>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "game/data/master/MasterChapterRepository.h"
#include "game/data/master/MasterCharacterProfileRepository.h"
#include "game/data/master/MasterCharacterRepository.h"
#include "game/data/master/MasterGachaStepupRepository.h"
#include "game/data/master/MasterItemRepository.h"
#include "game/data/master/MasterMissionRepository.h"
#include "game/data/master/MasterScenarioRepository.h"
#include "game/data/master/MasterStageRepository.h"
#include "game/data/user/UserCharacterAlbumRepository.h"
#include "game/data/user/UserGachaRepository.h"
#include "game/data/user/UserMissionRepository.h"
#include "game/data/user/UserPresentBoxRepository.h"
#include "game/data/user/UserStageRepository.h"
#include "tests/game/data/user/UserTablesIIFixture.h"

namespace tables_test {
namespace {

using namespace Tarvik;
using namespace tables_ii;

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
