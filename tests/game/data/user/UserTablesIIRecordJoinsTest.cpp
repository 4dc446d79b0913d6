/*
 * Checks user records that look up master rows: gacha draws and their step-up prices, and the
 * character and enemy albums. Master rows are inserted first, a reply then adds the user rows, and
 * the joins are read from the repositories and from single rows. Rows of other gachas, repeated
 * characters and ids without a master row are mixed in to test the matching.
 */
#include <filesystem>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "game/data/master/MasterCharacterProfileRepository.h"
#include "game/data/master/MasterCharacterRepository.h"
#include "game/data/master/MasterGachaStepupRepository.h"
#include "game/data/master/MasterItemRepository.h"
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

TEST_F(Joins, GachaRecordsCountDrawsAndFindTheNextStep) {
    // Row 4 belongs to gacha 8 but shares stepUpCount 2 with row 2 and comes before it, so a
    // lookup that ignored gachaId would return the wrong row.
    Master<MasterGachaStepupRepository>(R"([{"id":1,"gachaId":9,"stepUpCount":1,"price":100},
                                            {"id":4,"gachaId":8,"stepUpCount":2},
                                            {"id":2,"gachaId":9,"stepUpCount":2,"price":200},
                                            {"id":3,"gachaId":9,"stepUpCount":3,"price":300}])");
    ApplyAndSettle(R"({"userGacha":[{"id":1,"gachaId":9,"isDraw":true},
                                    {"id":2,"gachaId":9,"isDraw":false}],
                       "userStepupGacha":[{"id":1,"gachaId":9,"count":0}]})",
                   {"userGacha", "userStepupGacha"});
    EXPECT_EQ(UserGachaRepository::GetRollQty(9), 2);  // drawn or not
    // Gacha 8 has a master step but no user row, and the count is taken from user rows.
    EXPECT_EQ(UserGachaRepository::GetRollQty(8), 0);

    auto record = UserStepupGachaRepository::FindByGachaId(9);
    struct Case {
        int count, nextStep;
        std::int64_t nextRow;  // 0: none after the last step
    };
    // The next step is count + 1. A count of 1 gives step 2 and finds row 2; a count of 3 gives
    // step 4, for which gacha 9 has no row, so the join is null.
    for (auto c : {Case{0, 1, 1}, Case{1, 2, 2}, Case{2, 3, 3}, Case{3, 4, 0}}) {
        // Changes the count on the same record and leaves its gachaId alone, which the joins below
        // still need.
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
    // Without album rows this list is empty rather than null.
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
    // Rows 1 and 3 (type 3) and row 5 (type 2) stay, in user row order and with the repeated
    // character kept. Row 2 is of type 1 and row 4 has no master row, so both drop out.
    EXPECT_EQ(Ids(UserCharacterAlbumRepository::FindAllByFamiliarAndArtifact()),
              (std::vector<std::int64_t>{1, 3, 5}));
    EXPECT_FALSE(UserCharacterAlbumRepository::IsSeenByCharacterId(3));  // the first row decides
    EXPECT_TRUE(UserCharacterAlbumRepository::IsSeenByCharacterId(1));
    // A character without an album row counts as unseen, and so does enemy 901 below, whose row
    // carries no isSeen.
    EXPECT_FALSE(UserCharacterAlbumRepository::IsSeenByCharacterId(77));
    EXPECT_TRUE(UserEnemyAlbumRepository::IsSeenByCharacterId(900));
    EXPECT_FALSE(UserEnemyAlbumRepository::IsSeenByCharacterId(901));

    auto known = UserEnemyAlbumRepository::FindById(1);
    // 4294967296 is 2 to the power 32; cut to 32 bits it would read 0.
    EXPECT_EQ(known->KillNum(), std::int64_t{1} << 32);
    EXPECT_EQ(known->MasterCharacter()->Id(), 900);
    // The profile is matched by its characterId, 900, and not by its own id, 70.
    EXPECT_EQ(known->MasterCharacterProfile()->Id(), 70);
    auto unknown = UserEnemyAlbumRepository::FindById(2);
    // Enemy 901 has a user row but no master rows, so both joins give null and callers must check
    // for it.
    EXPECT_EQ(unknown->MasterCharacter(), nullptr);
    EXPECT_EQ(unknown->MasterCharacterProfile(), nullptr);
}

}  // namespace
}  // namespace tables_test
