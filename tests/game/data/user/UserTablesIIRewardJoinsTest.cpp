/*
 * Checks two joins that choose their result by kind: missions are listed by the category of their
 * master row, and a present finds its master row in the table named by its relationId. Each test
 * fills the master tables, applies a reply, and then reads the user rows back. Wrong ids and
 * unknown kinds are included, since they must give null or an empty variant, not a row from
 * another table.
 */
#include <filesystem>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "game/data/master/MasterCharacterRepository.h"
#include "game/data/master/MasterItemRepository.h"
#include "game/data/master/MasterMissionRepository.h"
#include "game/data/master/MasterScenarioRepository.h"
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

TEST_F(Joins, MissionCategoryListsGoThroughTheMasterRow) {
    Master<MasterMissionRepository>(R"([{"id":1,"categoryId":1},{"id":2,"categoryId":3},
                                        {"id":3,"categoryId":1},{"id":4,"categoryId":5}])");
    // The user rows carry no category. Rows 10 and 13 point to missions 3 and 1, both of category
    // 1, so the normal list is 10, 13: the order of the user rows, not of the mission ids.
    ApplyAndSettle(R"({"userMission":[{"id":10,"missionId":3},{"id":11,"missionId":2},
                                      {"id":12,"missionId":404},{"id":13,"missionId":1},
                                      {"id":14,"missionId":4}]})",
                   {"userMission"});
    using Ids64 = std::vector<std::int64_t>;
    using List = std::optional<UserMissionRepository::RowList>;
    // Holds a pointer to the static list method, so that one loop can test all five lists.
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
        // A category without user rows must give null and not an empty list. In the other branch a
        // null list is compared as an empty one, so a missing result fails the check instead of
        // being dereferenced.
        if (c.ids.empty())
            EXPECT_FALSE(rows) << c.name;
        else
            EXPECT_EQ(rows ? Ids(*rows) : Ids64{}, c.ids) << c.name;
    }
    EXPECT_EQ(UserMissionRepository::FindById(13)->MasterMission()->Id(), 1);
    // Row 12 names mission 404, which has no master row and so no category to be listed under.
    EXPECT_EQ(UserMissionRepository::FindById(12)->MasterMission(), nullptr);  // in no list
}

TEST_F(Joins, APresentJoinsTheMasterRowOfWhatItGives) {
    Master<MasterCharacterRepository>(R"([{"id":100101}])");
    Master<MasterItemRepository>(R"([{"id":30101}])");
    Master<MasterScenarioRepository>(R"([{"id":5}])");
    // Rows 1 to 3 pair a kind with an id from its own table. Row 4 asks for a character with an
    // item's id, row 5 for an item with the scenario's id, and row 6 uses kind 9, which has no
    // table.
    ApplyAndSettle(R"({"userPresentBox":[
        {"id":1,"relationId":1,"relationMasterId":100101},
        {"id":2,"relationId":2,"relationMasterId":30101},
        {"id":3,"relationId":3,"relationMasterId":5},
        {"id":4,"relationId":1,"relationMasterId":30101},
        {"id":5,"relationId":2,"relationMasterId":5},
        {"id":6,"relationId":9,"relationMasterId":5}]})",
                   {"userPresentBox"});
    // Returns a variant whose type tells which master table was joined; std::monostate stands for
    // no match.
    auto join = [](std::int64_t id) {
        return UserPresentBoxRepository::FindById(id)->MasterEntity();
    };
    auto character = join(1);
    // This must be an ASSERT: std::get throws if the variant holds another type, so the test has
    // to stop first.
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

}  // namespace
}  // namespace tables_test
