/*
 * Checks the finders and setters of the present, mission, challenge, battle start and arena party
 * tables. Most tests load rows through a reply with ApplyAndSettle and then query the static
 * repositories; the battle start test uses setters alone. Expected results cover what each finder
 * leaves out and what it returns when nothing matches, which is nullopt for some and an empty list
 * for others.
 */
#include <filesystem>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "game/data/user/UserMissionRepository.h"
#include "game/data/user/UserPartyArenaRepository.h"
#include "game/data/user/UserPresentBoxRepository.h"
#include "game/data/user/UserStageRepository.h"
#include "tests/game/data/user/UserTablesIIFixture.h"

namespace tables_test {
namespace {

using namespace Tarvik;
using namespace tables_ii;

TEST_F(TablesII, PresentListsAndForceReceivedBeyondThirtyTwoBits) {
    Vornex::ServerTime::Initialize(Vornex::DateTime::Parse("2026-05-01 12:00:00"));
    // Equals 8589934597, the first id in the reply: 2 to the 33rd is 8589934592, plus 5.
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

    // The mask leaves 5, the id a 32-bit cut would give, and no row has it; the large row must
    // stay unreceived.
    UserPresentBoxRepository::SetForceReceived(big & 0xffffffff);  // the low bits name no row
    EXPECT_FALSE(UserPresentBoxRepository::FindById(big)->IsReceived());
    UserPresentBoxRepository::SetForceReceived(big);
    EXPECT_TRUE(UserPresentBoxRepository::FindById(big)->IsReceived());
    // Taking the last open present makes the finder return nullopt and puts out the new batch
    // flag.
    EXPECT_FALSE(UserPresentBoxRepository::FindAllReceivable());
    EXPECT_FALSE(UserPresentBoxRepository::HasNewBatch());
    // The comma in the pattern marks the end of the number, so the id must be on disk with all its
    // digits.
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
    // Mission 1 is already received and mission 2 is not cleared. Mission 3 leaves out isReceived,
    // which counts as not received.
    auto waiting = UserMissionRepository::FindAllNotReceivedAndCleared();
    ASSERT_EQ(waiting.size(), 1u);
    EXPECT_EQ(waiting[0]->Id(), 3);
    EXPECT_TRUE(UserMissionRepository::HasNewBatch());
    UserMissionRepository::DeleteAll();
    // This finder returns an empty list when nothing matches, unlike the nullopt of the present
    // finder.
    EXPECT_TRUE(UserMissionRepository::FindAllNotReceivedAndCleared().empty());
    EXPECT_FALSE(UserMissionRepository::HasNewBatch());

    auto challenge = UserChallengeRepository::FindByStageId(4);
    EXPECT_EQ(challenge->ChallengeClearCount(), 2);
    // Indexes start at 0 while the columns start at 1: index 0 reads isClearedChallenge1 and index
    // 2 reads isClearedChallenge3. Both 3 and -1 give false. The first element names std::pair so
    // that the type of the list can be deduced.
    for (auto [index, cleared] :
         {std::pair{0, true}, {1, false}, {2, true}, {3, false}, {-1, false}})
        EXPECT_EQ(challenge->IsClearedChallenge(index), cleared) << index;
}

TEST_F(TablesII, BattleStartHistorySettersKeepOneProvisionalRow) {
    // The table is empty, so the first setter creates the row, under id 0; the setters after it
    // change that same object.
    UserBattleStartHistoryRepository::SetStageId(5);
    ASSERT_EQ(UserBattleStartHistoryRepository::Count(), 1);
    auto row = UserBattleStartHistoryRepository::FindById(0);
    EXPECT_EQ(row->StageId(), 5);
    // Three values fill slots 1 to 3, slot 4 reads 0, and the stage set before is kept.
    UserBattleStartHistoryRepository::SetSlot({11, 12, 13});  // fewer than eleven
    EXPECT_EQ(row->Slot1(), 11);
    EXPECT_EQ(row->Slot3(), 13);
    EXPECT_EQ(row->Slot4(), 0);
    EXPECT_EQ(row->StageId(), 5);
    // One value more than there are slots: slot 11 takes the eleventh and the twelfth is dropped.
    UserBattleStartHistoryRepository::SetSlot({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    EXPECT_EQ(row->Slot11(), 11);
    EXPECT_EQ(UserBattleStartHistoryRepository::Count(), 1);
    // The setters change memory and write no file.
    EXPECT_FALSE(FileExists<UserBattleStartHistoryRepository>());
}

TEST_F(TablesII, ArenaPartyFindersAndSlots) {
    // Group 50 leads to character 100101, while group 77 has no row. Both parties share party
    // number 1 and type 1.
    ApplyAndSettle(R"({"userCharacterGroup":[{"id":50,"characterId":100101}],
                       "userPartyArena":[{"id":1,"partyNumber":1,"typeId":1,
                                          "position1CharacterGroupId":50,
                                          "position2CharacterGroupId":77},
                                         {"id":2,"partyNumber":1,"typeId":1}]})",
                   {"userCharacterGroup", "userPartyArena"});
    // Two rows match, and the first one is returned.
    EXPECT_EQ(UserPartyArenaRepository::FindByPartyNumber(1)->Id(), 1);
    EXPECT_FALSE(UserPartyArenaRepository::FindAllByTypeId(ArenaType::Defence));
    EXPECT_EQ(UserPartyArenaRepository::FindAllByTypeId(ArenaType::Attack)->size(), 2u);
    auto party = UserPartyArenaRepository::FindById(1);
    EXPECT_TRUE(ArenaTypeExtensions::IsAttack(party->TypeId()));
    // Positions start at 0. Position 1 names the missing group 77 and position 2 is unset, so both
    // give 0; 5 and -1 lie outside the five positions and give the fallback 100901.
    for (auto [position, id] :
         {std::pair{0, std::int64_t{100101}}, {1, 0}, {2, 0}, {5, 100901}, {-1, 100901}})
        EXPECT_EQ(party->CharacterIdByPositionId(position), id) << position;
    // Despite its name the list holds the group ids as stored, 50 and not 100101, with 0 for each
    // unset position.
    EXPECT_EQ(party->CharacterIdList(), (std::vector<std::int64_t>{50, 77, 0, 0, 0}));
    // A reply without the key leaves the table.
    ApplyAndSettle(R"({})", {"userStage"});
    EXPECT_EQ(UserPartyArenaRepository::Count(), 2);
}

}  // namespace
}  // namespace tables_test
