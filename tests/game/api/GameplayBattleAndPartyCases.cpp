// The battle, party, growth, storage and arena client cases.
#include "tests/game/api/GameplayCaseParts.h"

#include <string>

#include "engine/json/Json.h"
#include "game/api/battle/StartBattleHttpClient.h"
#include "game/api/battle/StartMultiBattleHttpClient.h"
#include "game/arena/api/ChangeArenaPartyHttpClient.h"
#include "game/arena/api/DepartArenaHttpClient.h"
#include "game/arena/api/GetArenaRankingHttpClient.h"
#include "game/arena/api/GetArenaResultHttpClient.h"
#include "game/arena/api/GetArenaRivalListHttpClient.h"
#include "game/arena/api/RetireArenaHttpClient.h"
#include "game/battle_screen/api/ContinueBattleHttpClient.h"
#include "game/battle_screen/api/GetBattleResultHttpClient.h"
#include "game/battle_screen/api/RetireBattleHttpClient.h"
#include "game/gacha/api/ExchangeCharacterHttpClient.h"
#include "game/unit/api/ChangePartyHttpClient.h"
#include "game/unit/api/ExchangeExperienceHttpClient.h"
#include "game/unit/api/ExchangeTicketHttpClient.h"
#include "game/unit/api/ForgingWeaponHttpClient.h"
#include "game/unit/api/StrengthenFamiliarHttpClient.h"
#include "game/unit/api/StrengthenWeaponHttpClient.h"
#include "game/unit/api/UseStorageCharacterHttpClient.h"

namespace api_test::gameplay_cases {

using namespace Tarvik;

namespace {

// Builds a party row straight from JSON text, so a case can spell out only the fields it cares
// about. The text has to be a JSON object, since SetField is handed the parsed value's dictionary.
// Fields left out of the text are not set here, and what the client posts for them is part of what
// the ChangeParty case checks.
std::shared_ptr<TempUserPartyNormalEntity> Party(const char* json) {
    auto row = std::make_shared<TempUserPartyNormalEntity>();
    row->SetField(engine::Json::Parse(json).AsDict());
    return row;
}

// Makes the ChangeParty client with one partly filled and one nearly empty party, and serves
// directly as the case's make function. Slots are posted by position: position1, position2 and
// position10 hold 21, 22 and 29, so the posted list is [21,22,0,0,0,0,0,0,0,29], ten entries with
// zero for each unset slot. The second row sets no slot, name or spell, so it must post ten zeros,
// a null Name and SpellId 0. The row's id and userId do not appear in the posted Data.
std::shared_ptr<TarvikHttpClient> TwoParties() {
    // The rows are built anew on each call, so clients made by different tests share no party
    // entity. Holding them in Made's arguments would copy only the shared pointers.
    std::vector<std::shared_ptr<TempUserPartyNormalEntity>> parties = {
        Party(R"({"id":41,"userId":100001,"partyNumber":0,"name":"Front","spellId":3,)"
              R"("position1CharacterGroupId":21,"position2CharacterGroupId":22,)"
              R"("position10CharacterGroupId":29})"),
        Party(R"({"id":42,"userId":100001,"partyNumber":1})"),
    };
    // The order of the rows is the order of PartyList in the expected text, so swapping them
    // breaks the case.
    return std::make_shared<ChangePartyHttpClient>(parties);
}

// The tables a battle result must fill; a table left out here must stay without the case's row, so
// the list is checked in both directions. Its order does not matter, because the check only
// searches it. userStorage is listed while the case names no removals: the new storage row must
// arrive, yet entry 71, sent under "deleted", must remain. The vector is built during static
// initialization, so BattleAndPartyCases() must not run before that; GameplayCases() calls it on
// first use, from within the tests.
const std::vector<std::string> kBattleResultKeys = {"userBasicInfo",
                                                    "userItem",
                                                    "userStorage",
                                                    "userChallenge",
                                                    "userStage",
                                                    "userScenario",
                                                    "userMission",
                                                    "userCharacterAlbum",
                                                    "userEnemyAlbum",
                                                    "userMissionRecordCommon",
                                                    "userMissionRecordEnemy",
                                                    "userMissionRecordCharacter",
                                                    "userMissionRecordCharacterCategory",
                                                    "userMissionRecordQuest",
                                                    "userPresentBox",
                                                    "userMissionRecordStage"};

}  // namespace

// Each entry fills ClientCase by position: name, maker, posted Data, filled tables, removal
// tables, hooks, event count and day-change exemption, the last left false when omitted. Request
// ids are tied to the rows of InsertGameplayEventRows(): StartBattle uses stage 101, and
// StrengthenFamiliar uses owned characters 11 and 12 and expects two events, while
// StrengthenWeapon with 11 alone expects one. Changing an id can therefore change the event count.
// SL appears on exactly the cases here that take userBasicInfo, as the level and stamina the test
// expects come from that row.
std::vector<ClientCase> BattleAndPartyCases() {
    // The Data texts are compared as whole strings, so key order and the absence of spaces count.
    // They are also parsed back as objects to build the replay body, which is why a client without
    // request values has "{}" and not an empty string. StartBattle's item ids are deliberately
    // unsorted, so a client that reordered them would fail, and ExchangeTicket shows that an empty
    // list is posted as []. Lists are written as Longs or Ints because Made cannot deduce a type
    // from bare braces.
    return {
        // Battles
        {"StartBattle",
         Made<StartBattleHttpClient>(std::int64_t{101}, 2, Longs{10101, 10202, 10201, 10102}),
         R"({"StageId":101,"PartyNumber":2,"ItemId":[10101,10202,10201,10102]})",
         {"userBasicInfo", "userStage"},
         {},
         SL,
         1},
        {"ContinueBattle",
         Made<ContinueBattleHttpClient>(std::int64_t{101}),
         R"({"StageId":101})",
         {"userBasicInfo", "userItem"},
         {},
         SL,
         1},
        {"RetireBattle",
         Made<RetireBattleHttpClient>(std::int64_t{101}, true),
         R"({"StageId":101,"IsStaminaRecover":true})",
         {"userBasicInfo", "userItem"},
         {},
         SL,
         0},
        {"GetBattleResult",
         Made<GetBattleResultHttpClient>(std::int64_t{101}, 800, 59000, Longs{3001, 3002},
                                         Ints{3, 1}),
         R"({"StageId":101,"GateHp":800,"ClearTime":59000,"EnemyId":[3001,3002],"EnemyCrushNum":[3,1]})",
         kBattleResultKeys,
         {},
         SL,
         1,
         true},
        {"StartMultiBattle",
         Made<StartMultiBattleHttpClient>(std::int64_t{101}, 1, std::int64_t{9001}, 0,
                                          std::int64_t{9002}, 1, std::int64_t{9003}, 2),
         R"({"StageId":101,"PartyNumber":1,"Guest1UserId":9001,"Guest1PartyNo":0,)"
         R"("Guest2UserId":9002,"Guest2PartyNo":1,"Guest3UserId":9003,"Guest3PartyNo":2})",
         {"userBasicInfo"},
         {},
         SL,
         0},
        // Parties, growth and storage
        {"ChangeParty",
         TwoParties,
         R"({"PartyList":[{"PartyNumber":0,"CharacterGroupIds":[21,22,0,0,0,0,0,0,0,29],)"
         R"("Name":"Front","SpellId":3},{"PartyNumber":1,"CharacterGroupIds":[0,0,0,0,0,0,0,0,0,0],)"
         R"("Name":null,"SpellId":0}]})",
         {"userPartyNormal"},
         {},
         Hooks::None,
         0},
        {"StrengthenFamiliar",
         Made<StrengthenFamiliarHttpClient>(Longs{11, 12}, Ints{20, 15}),
         R"({"UserCharacterId":[11,12],"Level":[20,15]})",
         {"userBasicInfo", "userCharacter", "userItemShop", "userMission", "userItem",
          "userPartyNormal", "userCharacterGroup", "userCharacterAlbum"},
         {},
         SL,
         2},
        {"StrengthenWeapon",
         Made<StrengthenWeaponHttpClient>(Longs{11}, Ints{30}),
         R"({"UserCharacterId":[11],"Level":[30]})",
         {"userBasicInfo", "userCharacter", "userItemShop", "userItem", "userMission",
          "userMissionRecordCommon", "userPartyNormal"},
         {},
         SL,
         1},
        {"ForgingWeapon",
         Made<ForgingWeaponHttpClient>(std::int64_t{11}),
         R"({"UserCharacterId":11})",
         {"userCharacter", "userItem", "userItemShop", "userMission", "userBasicInfo",
          "userPartyNormal"},
         {},
         SL,
         1},
        {"UseStorageCharacter",
         Made<UseStorageCharacterHttpClient>(Longs{71}),
         R"({"UserStorageId":[71]})",
         {"userCharacter", "userItemShop", "userBasicInfo", "userMission", "userCharacterGroup",
          "userMissionRecordCommon", "userPartyNormal"},
         {"userStorage"},
         SL,
         0},
        {"ExchangeExperience",
         Made<ExchangeExperienceHttpClient>(Longs{71, 72}),
         R"({"UserStorageId":[71,72]})",
         {"userBasicInfo", "userItem", "userPresentBox"},
         {"userStorage"},
         SL,
         0},
        {"ExchangeTicket",
         Made<ExchangeTicketHttpClient>(Longs{}),
         R"({"UserStorageId":[]})",
         {"userBasicInfo", "userItem", "userPresentBox"},
         {"userStorage"},
         SL,
         0},
        {"ExchangeCharacter",
         Made<ExchangeCharacterHttpClient>(std::int64_t{5}),
         R"({"ExchangeTicketId":5})",
         {"userItem", "userPresentBox"},
         {},
         Hooks::None,
         0},
        // Arena
        {"ChangeArenaParty",
         Made<ChangeArenaPartyHttpClient>(1, Longs{21, 22}),
         R"({"PartyNumber":1,"CharacterGroupIds":[21,22]})",
         {"userPartyArena"},
         {},
         Hooks::None,
         0},
        {"GetArenaRivalList", Made<GetArenaRivalListHttpClient>(), "{}", {}, {}, Hooks::None, 0},
        {"DepartArena",
         Made<DepartArenaHttpClient>(std::int64_t{100002}),
         R"({"RivalUserId":100002})",
         {"userBasicInfo"},
         {},
         SL,
         0},
        {"GetArenaResult",
         Made<GetArenaResultHttpClient>(std::int64_t{77}, true, 3),
         R"({"ArenaLogId":77,"IsWin":true,"RemainCharacter":3})",
         {"userBasicInfo", "userPresentBox", "userMission", "userItem"},
         {},
         SL,
         0},
        {"RetireArena", Made<RetireArenaHttpClient>(), "{}", {"userBasicInfo"}, {}, SL, 0},
        {"GetArenaRanking",
         Made<GetArenaRankingHttpClient>(),
         "{}",
         {"userMissionRecordCommon"},
         {},
         Hooks::None,
         0},
    };
}

}  // namespace api_test::gameplay_cases
