/*
 * Checks how cleared stages in the user table open stages and chapters held in the master tables.
 * Master rows go in first, then two replies change the user rows, and the same queries are asked
 * again after each reply. The steps build on one another, so a changed row or a moved reply alters
 * the later expectations.
 */
#include <filesystem>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "game/data/master/MasterChapterRepository.h"
#include "game/data/master/MasterItemRepository.h"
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
    // With no user rows yet, a releaseStageId of 0 counts as released, so chapter 10 gives stage 1
    // but not stage 2.
    EXPECT_EQ(Ids(*UserStageRepository::ReleasedStages(10)), Ids64{1});
    EXPECT_FALSE(UserStageRepository::ReleasedStages(99));          // no stages: null
    EXPECT_TRUE(UserStageRepository::ReleasedStages(11)->empty());  // none released
    EXPECT_EQ(Ids(UserStageRepository::FindAllReleasedChapter(QuestType::Story)), Ids64{20});
    EXPECT_TRUE(UserStageRepository::FindAllReleasedChapter(QuestType::Special).empty());

    // Row 6 is cleared but names stage 404, which has no master row; it must neither release
    // anything nor break the queries.
    ApplyAndSettle(R"({"userStage":[{"id":5,"stageId":1,"isCleared":false},
                                    {"id":6,"stageId":404,"isCleared":true}]})",
                   {"userStage"});
    EXPECT_EQ(Ids(*UserStageRepository::ReleasedStages(10)), Ids64{1});  // reached, not cleared
    // Row 5 comes without a stageId and must keep the 1 it had. Stages 1 and 2 are now cleared,
    // which releases stages 2 and 3 and chapter 30.
    ApplyAndSettle(R"({"userStage":[{"id":5,"isCleared":true},{"id":7,"stageId":2,
                                                               "isCleared":true}]})",
                   {"userStage"});
    EXPECT_EQ(Ids(*UserStageRepository::ReleasedStages(10)), (Ids64{1, 2}));
    EXPECT_EQ(Ids(*UserStageRepository::ReleasedStages(11)), Ids64{3});
    EXPECT_EQ(Ids(UserStageRepository::FindAllReleasedChapter(QuestType::Story)), (Ids64{30, 20}));

    EXPECT_EQ(UserStageRepository::FindById(5)->MasterStage()->Id(), 1);
    EXPECT_EQ(UserStageRepository::FindById(6)->MasterStage(), nullptr);
}

}  // namespace
}  // namespace tables_test
