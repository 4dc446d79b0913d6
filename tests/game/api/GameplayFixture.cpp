#include "tests/game/api/GameplayFixture.h"

#include "engine/json/Json.h"
#include "engine/sdk/Sdk.h"
#include "game/api/arena/ChangeArenaPartyHttpClient.h"
#include "game/api/arena/DepartArenaHttpClient.h"
#include "game/api/arena/GetArenaRankingHttpClient.h"
#include "game/api/arena/GetArenaResultHttpClient.h"
#include "game/api/arena/GetArenaRivalListHttpClient.h"
#include "game/api/arena/RetireArenaHttpClient.h"
#include "game/api/battle/ContinueBattleHttpClient.h"
#include "game/api/battle/GetBattleResultHttpClient.h"
#include "game/api/battle/RetireBattleHttpClient.h"
#include "game/api/battle/StartBattleHttpClient.h"
#include "game/api/battle/StartMultiBattleHttpClient.h"
#include "game/api/cafe/GetSalesResultHttpClient.h"
#include "game/api/cafe/ReleasePlayerAbilityHttpClient.h"
#include "game/api/cafe/ShorteningSalesTimeHttpClient.h"
#include "game/api/cafe/StartSalesHttpClient.h"
#include "game/api/cafe/StopSalesHttpClient.h"
#include "game/api/cafe/StrengthenPlayerAbilityHttpClient.h"
#include "game/api/gacha/DrawGachaHttpClient.h"
#include "game/api/gacha/ResetEventGachaHttpClient.h"
#include "game/api/party/ChangePartyHttpClient.h"
#include "game/api/party/ExchangeCharacterHttpClient.h"
#include "game/api/party/ExchangeExperienceHttpClient.h"
#include "game/api/party/ExchangeTicketHttpClient.h"
#include "game/api/party/ForgingWeaponHttpClient.h"
#include "game/api/party/StrengthenFamiliarHttpClient.h"
#include "game/api/party/StrengthenWeaponHttpClient.h"
#include "game/api/party/UseStorageCharacterHttpClient.h"
#include "game/api/reward/GetMissionListHttpClient.h"
#include "game/api/reward/GetPresentListHttpClient.h"
#include "game/api/reward/GetReceivedPresentHttpClient.h"
#include "game/api/reward/ReceiveBeaconRewardHttpClient.h"
#include "game/api/reward/ReceiveMissionRewardHttpClient.h"
#include "game/api/reward/ReceivePresentHttpClient.h"
#include "game/api/reward/UpdateNormalMissionHttpClient.h"
#include "game/api/scenario/ConfirmAlbumHttpClient.h"
#include "game/api/scenario/GetNoticeListHttpClient.h"
#include "game/api/scenario/GetScenarioListHttpClient.h"
#include "game/api/scenario/ReadScenarioHttpClient.h"
#include "game/api/scenario/ReleaseVoiceHttpClient.h"
#include "game/data/master/MasterCafeStaffSalesPlaceRepository.h"
#include "game/data/master/MasterChapterRepository.h"
#include "game/data/master/MasterCharacterRepository.h"
#include "game/data/master/MasterGachaRepository.h"
#include "game/data/master/MasterItemShopRepository.h"
#include "game/data/master/MasterPlayerAbilityRepository.h"
#include "game/data/master/MasterStageRepository.h"
#include "game/data/user/UserCharacterRepository.h"
#include "game/shop/BuyGemHttpClient.h"
#include "game/shop/BuyItemHttpClient.h"
#include "game/shop/BuyPremiumHttpClient.h"
#include "game/shop/CheckAvailableGemShopHttpClient.h"
#include "game/shop/DeveloperPayloadHttpClient.h"
#include "game/shop/RecoverArenaPointHttpClient.h"
#include "game/shop/RecoverStaminaHttpClient.h"

namespace api_test {

using namespace Tarvik;

namespace {

template <class TClient, class... Args>
std::function<std::shared_ptr<TarvikHttpClient>()> Made(Args... args) {
    return [=] { return std::make_shared<TClient>(args...); };
}

using Longs = std::vector<std::int64_t>;
using Ints = std::vector<std::int32_t>;
constexpr Hooks SL = Hooks::StaminaAndLevel;

std::shared_ptr<TempUserPartyNormalEntity> Party(const char* json) {
    auto row = std::make_shared<TempUserPartyNormalEntity>();
    row->SetField(engine::Json::Parse(json).AsDict());
    return row;
}

std::shared_ptr<TarvikHttpClient> TwoParties() {
    std::vector<std::shared_ptr<TempUserPartyNormalEntity>> parties = {
        Party(R"({"id":41,"userId":100001,"partyNumber":0,"name":"Front","spellId":3,)"
              R"("position1CharacterGroupId":21,"position2CharacterGroupId":22,)"
              R"("position10CharacterGroupId":29})"),
        Party(R"({"id":42,"userId":100001,"partyNumber":1})"),
    };
    return std::make_shared<ChangePartyHttpClient>(parties);
}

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

const std::vector<ClientCase>& GameplayCases() {
    static const std::vector<ClientCase> cases = {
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
        // Gacha
        {"DrawGacha",
         Made<DrawGachaHttpClient>(std::int64_t{10}, 10),
         R"({"GachaId":10,"LotteryCount":10})",
         {"userBasicInfo", "userStorage", "userItem", "userPresentBox", "userCharacterAlbum",
          "userStepupGacha", "userGacha"},
         {},
         SL,
         1},
        {"ResetEventGacha",
         Made<ResetEventGachaHttpClient>(std::int64_t{12}),
         R"({"GachaId":12})",
         {"userEventGacha"},
         {},
         Hooks::None,
         0},
        // Presents, missions and beacons
        {"GetPresentList",
         Made<GetPresentListHttpClient>(),
         "{}",
         {"userPresentBox"},
         {},
         Hooks::None,
         0},
        {"GetReceivedPresent",
         Made<GetReceivedPresentHttpClient>(20, 10),
         R"({"Index":20,"Length":10})",
         {"userPresentBox"},
         {},
         Hooks::None,
         0},
        {"ReceivePresent",
         Made<ReceivePresentHttpClient>(Longs{61}),
         R"({"PresentIds":[61]})",
         {"userBasicInfo", "userItem", "userStorage", "userCharacterAlbum", "userPresentBox"},
         {},
         SL,
         0},
        {"GetMissionList",
         Made<GetMissionListHttpClient>(),
         "{}",
         {"userMission"},
         {},
         Hooks::None,
         0},
        {"UpdateNormalMission",
         Made<UpdateNormalMissionHttpClient>(std::int64_t{401}),
         R"({"MissionId":401})",
         {"userBasicInfo"},
         {},
         SL,
         0},
        {"ReceiveMissionReward",
         Made<ReceiveMissionRewardHttpClient>(std::int64_t{402}),
         R"({"MissionId":402})",
         {"userPresentBox", "userMission", "userItem"},
         {},
         Hooks::None,
         0},
        {"ReceiveBeaconReward",
         Made<ReceiveBeaconRewardHttpClient>(3),
         R"({"BeaconId":3})",
         {"userScenario", "userStorage", "userPresentBox", "userMission", "userReceiveBeaconReward",
          "userMissionRecordCommon", "userCharacterAlbum"},
         {},
         Hooks::None,
         0},
        // Scenarios, album, voices and notices
        {"GetScenarioList",
         Made<GetScenarioListHttpClient>(),
         "{}",
         {"userScenario"},
         {},
         Hooks::None,
         0,
         true},
        {"ReadScenario",
         Made<ReadScenarioHttpClient>(std::int64_t{501}),
         R"({"ScenarioId":501})",
         {"userScenario", "userPresentBox"},
         {},
         Hooks::None,
         0},
        {"ConfirmAlbum",
         Made<ConfirmAlbumHttpClient>(3, Longs{81, 82}),
         R"({"AlbumType":3,"AlbumId":[81,82]})",
         {"userCharacterAlbum", "userEnemyAlbum"},
         {},
         Hooks::None,
         0},
        {"ReleaseVoice",
         Made<ReleaseVoiceHttpClient>(),
         "{}",
         {"userCharacterVoice"},
         {},
         Hooks::None,
         0},
        {"GetNoticeList",
         Made<GetNoticeListHttpClient>(0),
         R"({"NoticeId":0})",
         {},
         {},
         Hooks::None,
         0,
         true},
        // Café and player abilities
        {"StartSales",
         Made<StartSalesHttpClient>(std::int64_t{2}),
         R"({"SalesPlaceId":2})",
         {"userBasicInfo"},
         {},
         SL,
         1},
        {"StopSales", Made<StopSalesHttpClient>(), "{}", {"userBasicInfo"}, {}, SL, 0},
        {"ShorteningSalesTime",
         Made<ShorteningSalesTimeHttpClient>(2),
         R"({"ShorteningSalesType":2})",
         {"userBasicInfo", "userItem"},
         {},
         SL,
         1},
        {"GetSalesResult",
         Made<GetSalesResultHttpClient>(std::int64_t{2}),
         R"({"SalesPlaceId":2})",
         {"userBasicInfo", "userItem", "userPresentBox"},
         {},
         SL,
         0,
         true},
        {"StrengthenPlayerAbility",
         Made<StrengthenPlayerAbilityHttpClient>(5),
         R"({"PlayerAbilityId":5})",
         {"userPlayerAbility", "userBasicInfo", "userItem"},
         {},
         SL,
         1},
        {"ReleasePlayerAbility",
         Made<ReleasePlayerAbilityHttpClient>(6),
         R"({"PlayerAbilityId":6})",
         {"userPlayerAbility", "userItem"},
         {},
         Hooks::None,
         0},
        // Shop
        {"BuyGem",
         Made<BuyGemHttpClient>(
             std::string("example.tarvik.client.gem.pack.1"), std::string("receipt"),
             std::string(R"({"orderId":"GPA.1","productId":"example.tarvik.client.gem.pack.1"})"),
             std::string("sig"), std::int64_t{1}),
         R"({"ProductId":"example.tarvik.client.gem.pack.1","Reciept":"receipt",)"
         R"("PurchaceInfo":"{\"orderId\":\"GPA.1\",\"productId\":)"
         R"(\"example.tarvik.client.gem.pack.1\"}","Signature":"sig","GemShopId":1})",
         {"userBasicInfo", "userGemShop", "userItem", "userPresentBox"},
         {},
         SL,
         0,
         true},
        {"BuyItem",
         Made<BuyItemHttpClient>(std::int64_t{101}),
         R"({"ItemShopId":101})",
         {"userItem", "userBasicInfo", "userItemShop", "userPresentBox"},
         {},
         SL,
         1},
        {"BuyPremium",
         Made<BuyPremiumHttpClient>(std::int64_t{4}),
         R"({"ArenaShopId":4})",
         {"userItem", "userPresentBox"},
         {},
         Hooks::None,
         0},
        {"CheckAvailableGemShop",
         Made<CheckAvailableGemShopHttpClient>(std::int64_t{1}),
         R"({"GemShopId":1})",
         {},
         {},
         Hooks::None,
         0},
        {"DeveloperPayload",
         Made<DeveloperPayloadHttpClient>(std::string("gem.pack.1")),
         R"({"ProductId":"gem.pack.1"})",
         {},
         {},
         Hooks::None,
         0},
        {"RecoverArenaPoint",
         Made<RecoverArenaPointHttpClient>(2),
         R"({"RecoverType":2})",
         {"userBasicInfo", "userItem"},
         {},
         SL,
         0},
        {"RecoverStamina",
         Made<RecoverStaminaHttpClient>(1),
         R"({"RecoverType":1})",
         {"userBasicInfo", "userItem"},
         {},
         SL,
         0},
    };
    return cases;
}

GameplayFixture::GameplayFixture() {
    // The rows the counted events look up: stage 101 of chapter 1, the owned characters 11
    // (a unit) and 12 (a familiar), player ability 5, gacha 10, sales place 2, item shop 3.
    MasterChapterRepository::Insert(engine::JsonDict{{"id", 1}, {"name", "Chapter"}});
    MasterStageRepository::Insert(
        engine::JsonDict{{"id", 101}, {"name", "Stage"}, {"chapterId", 1}});
    MasterCharacterRepository::Insert(
        engine::JsonDict{{"id", 1001}, {"name", "Blade"}, {"typeId", 1}});
    MasterCharacterRepository::Insert(
        engine::JsonDict{{"id", 1002}, {"name", "Fox"}, {"typeId", 2}});
    MasterPlayerAbilityRepository::Insert(engine::JsonDict{{"id", 5}, {"name", "Ability"}});
    MasterGachaRepository::Insert(engine::JsonDict{{"id", 10}, {"name", "Gacha"}, {"type", 2}});
    MasterCafeStaffSalesPlaceRepository::Insert(
        engine::JsonDict{{"id", 2}, {"name", "Place"}, {"typeId", 1}});
    MasterItemShopRepository::Insert(
        engine::JsonDict{{"id", 101}, {"name", "Offer"}, {"categoryId", 1}});
    UserCharacterGroupRepository::Insert(
        engine::JsonDict{{"id", 21}, {"userCharacterId", 11}, {"characterId", 1001}});
    UserCharacterGroupRepository::Insert(
        engine::JsonDict{{"id", 22}, {"userCharacterId", 12}, {"characterId", 1002}});
}

engine::JsonDict GameplayFixture::EveryKeyReply(int rank, int stamina) {
    engine::JsonDict result;
    for (const std::string& key : UserReplyKeyRegistry::Keys()) {
        engine::JsonDict row{{"id", rank}};
        if (key == "userBasicInfo")
            row = engine::JsonDict{
                {"id", 1}, {"rank", rank}, {"stamina", stamina}, {"maxStamina", 60}};
        if (key == "userCharacterGroup")
            row = engine::JsonDict{{"id", rank}, {"userCharacterId", rank}, {"characterId", 1}};
        result.Set(key, engine::JsonList{engine::JsonValue(row)});
    }
    result.Set("deleted", engine::JsonDict{{"userStorage", engine::JsonList{71}}});
    return result;
}

void GameplayFixture::AnswerEveryKey(const std::string& api, int rank, int stamina) {
    engine::JsonDict result = EveryKeyReply(rank, stamina);
    server.Handle(api, [result](const auto&, engine::JsonDict&) {
        tarvik_test::FakeGameServer::Reply reply;
        reply.result = engine::Json::Parse(engine::Json::Write(engine::JsonValue(result)));
        return reply;
    });
}

std::string GameplayFixture::LastData(const std::string& api) const {
    auto calls = server.CallsOf(api);
    if (calls.empty()) return "<not posted>";
    return engine::Json::Write(engine::JsonValue(calls.back().Data()));
}

std::optional<std::int64_t> GameplayFixture::UserLevel() {
    auto& sdk = dynamic_cast<engine::RecordingOfferwallSdk&>(engine::Sdk::Offerwall());
    auto calls = sdk.CallsOf("SetUserLevel");
    if (calls.empty()) return std::nullopt;
    return std::stoll(calls.back().args.at(0));
}

bool GameplayFixture::HasRow(const std::string& key, std::int64_t id) {
    for (const auto& row : Rows(key))
        if (row.At("id").AsInteger() == id) return true;
    return false;
}

}  // namespace api_test
