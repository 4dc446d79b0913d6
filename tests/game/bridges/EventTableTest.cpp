// Each event of the analytics table, produced by the game path that sends it, reaches the
// offerwall SDK with its labels, parameters and value exactly.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/json/JsonValue.h"
#include "game/api/HttpClientFactory.h"
#include "game/api/RequestEnvelope.h"
#include "game/api/battle/StartBattleHttpClient.h"
#include "game/api/gacha/DrawGachaHttpClient.h"
#include "game/api/profile/SetProfileFavoriteCharaHttpClient.h"
#include "game/api/session/LoginHttpClient.h"
#include "game/battle_screen/api/ContinueBattleHttpClient.h"
#include "game/battle_screen/api/GetBattleResultHttpClient.h"
#include "game/bridges/OfferwallUtility.h"
#include "game/cafe/api/ShorteningSalesTimeHttpClient.h"
#include "game/cafe/api/StartSalesHttpClient.h"
#include "game/cafe/api/StopSalesHttpClient.h"
#include "game/cafe/api/StrengthenPlayerAbilityHttpClient.h"
#include "game/data/local/LocalLastApiRepository.h"
#include "game/data/local/LocalUserSettingReository.h"
#include "game/data/master/MasterCafeStaffSalesPlaceRepository.h"
#include "game/data/master/MasterChapterRepository.h"
#include "game/data/master/MasterCharacterRepository.h"
#include "game/data/master/MasterGachaRepository.h"
#include "game/data/master/MasterItemRepository.h"
#include "game/data/master/MasterItemShopRepository.h"
#include "game/data/master/MasterPlayerAbilityRepository.h"
#include "game/data/master/MasterStageRepository.h"
#include "game/data/user/UserCharacterRepository.h"
#include "game/profile/api/SetProfileSymbolHttpClient.h"
#include "game/shop/BuyItemHttpClient.h"
#include "game/tutorial/api/ProgressTutorialHttpClient.h"
#include "game/unit/api/ForgingWeaponHttpClient.h"
#include "game/unit/api/StrengthenFamiliarHttpClient.h"
#include "game/unit/api/StrengthenWeaponHttpClient.h"
#include "tests/game/bridges/BridgeFixture.h"

namespace bridges_test {
namespace {

using namespace Tarvik;
using Longs = std::vector<std::int64_t>;

// Runs the game paths that report analytics events and compares what reaches the recording
// offerwall SDK with a table of expected rows. The fixture supplies the master and user rows from
// which the labels are built, and replaces three café replies. Each table row carries its expected
// labels and value with a function that runs an API client, changes a setting or replays a saved
// call. The rows share one server, one account and one growing event log, so the test notes the
// log's length before each path and looks only at what was added.
class EventTable : public BridgeFixture {
protected:
    EventTable() {
        // Whether the server lets an outing start or shorten is the café's tests' concern: the
        // events follow the replies.
        for (const char* api : {"StartSales", "ShorteningSalesTime", "StopSales"})
            server.Handle(
                api, [](const tarvik_test::FakeGameServer::Call&, engine::JsonDict& world) {
                    // All three calls get this same reply, which passes back the two tables as the
                    // world holds them and checks nothing about the request.
                    return tarvik_test::world_rows::Ok(
                        tarvik_test::world_rows::HeldTables(world, {"userBasicInfo", "userItem"}));
                });
        // The rows the counted events look up: stage 101 of chapter 1, the owned unit 11 and
        // familiar 12, ability 5, gacha 10 (Rare), sales place 2 (a handshake session), item
        // shop 101 (Default) and the symbol item 60001.
        MasterChapterRepository::Insert(engine::JsonDict{{"id", 1}, {"name", "第一章"}});
        // The stage leads to its chapter through chapterId. The battle events take the chapter's
        // name as the first parameter, and the stage's name and id joined by an underscore as the
        // second: 鬼の棲む森_101.
        MasterStageRepository::Insert(
            engine::JsonDict{{"id", 101}, {"name", "鬼の棲む森"}, {"chapterId", 1}});
        MasterCharacterRepository::Insert(
            engine::JsonDict{{"id", 1001}, {"name", "天羽々斬"}, {"typeId", 1}});
        MasterCharacterRepository::Insert(
            engine::JsonDict{{"id", 1002}, {"name", "管狐"}, {"typeId", 2}});
        MasterPlayerAbilityRepository::Insert(engine::JsonDict{{"id", 5}, {"name", "霊力強化"}});
        // Type 2 is what the draw event reports as "Rare"; the name and id become 激レアガチャ_10.
        MasterGachaRepository::Insert(
            engine::JsonDict{{"id", 10}, {"name", "激レアガチャ"}, {"type", 2}});
        // The event spells typeId 1 out as "HandshakeSession", for both the start and the stop of
        // sales.
        MasterCafeStaffSalesPlaceRepository::Insert(
            engine::JsonDict{{"id", 2}, {"name", "握手会場"}, {"typeId", 1}});
        // Category 1 appears in the purchase event as "Default".
        MasterItemShopRepository::Insert(
            engine::JsonDict{{"id", 101}, {"name", "霊符セット"}, {"categoryId", 1}});
        // A symbol the account holds: the server refuses one it does not.
        MasterItemRepository::Insert(engine::JsonDict{{"id", 60102}, {"name", "駆け出し陰陽師"}});
        // Links an owned unit to its master row: a request carries 11, this row leads to character
        // 1001, and the event shows that character's name. The ids 21 and 22 belong to the link
        // rows alone and appear in no request or event.
        UserCharacterGroupRepository::Insert(
            engine::JsonDict{{"id", 21}, {"userCharacterId", 11}, {"characterId", 1001}});
        UserCharacterGroupRepository::Insert(
            engine::JsonDict{{"id", 22}, {"userCharacterId", 12}, {"characterId", 1002}});
    }
};

}  // namespace

// A path that fails, or a wrong number of events, ends the whole test at that row, so later rows
// are not tried. An event with wrong contents is only noted and the table goes on.
TEST_F(EventTable, EveryServerPathSendsItsRowExactly) {
    struct Row {
        const char* category;
        const char* name;
        std::string p1;
        std::string p2;
        long long value;
        std::function<bool()> path;  // false when the path itself failed
    };
    // The client is built together with the table but sends nothing until its row's turn. The path
    // counts as run only when the client ends with exactly one success, so a refused request is
    // not mistaken for a missing event.
    auto api = [this](std::shared_ptr<TarvikHttpClient> c) {
        return [this, c] { return RunClient(c); };
    };
    // A setter gives no result to judge, so the path always reports true; a change that sent no
    // event is caught by the count of one instead.
    auto setting = [](std::function<void()> change) {
        return [change] {
            change();
            return true;
        };
    };
    // Volumes are reported in percent, 0.5 as 50 and 0.25 as 25. Switches report twice, as the
    // text ON or OFF and as the value 1 or 0. The tutorial step goes out as text in the first
    // parameter, with the value left at 0.
    const Row rows[] = {
        {"ショップ", "ショップでの購入", "Default", "霊符セット_101", 0,
         api(std::make_shared<BuyItemHttpClient>(std::int64_t{101}))},
        {"ショップ", "戦時式力強化回数", "霊力強化", "", 0,
         api(std::make_shared<StrengthenPlayerAbilityHttpClient>(5))},
        {"クエスト", "ステージプレイ回数", "第一章", "鬼の棲む森_101", 0,
         api(std::make_shared<StartBattleHttpClient>(std::int64_t{101}, 0, Longs{}))},
        {"編成", "強化実行回数", "天羽々斬", "", 0,
         api(std::make_shared<StrengthenWeaponHttpClient>(Longs{11}, std::vector<std::int32_t>{2}))},
        {"編成", "強化実行回数", "管狐", "", 0,
         api(std::make_shared<StrengthenFamiliarHttpClient>(Longs{12},
                                                            std::vector<std::int32_t>{2}))},
        {"編成", "練磨実行回数", "天羽々斬", "", 0,
         api(std::make_shared<ForgingWeaponHttpClient>(std::int64_t{11}))},
        {"バトル", "ステージクリア回数", "第一章", "鬼の棲む森_101", 0,
         api(std::make_shared<GetBattleResultHttpClient>(std::int64_t{101}, 500, 30000, Longs{},
                                                         std::vector<std::int32_t>{}))},
        {"バトル", "コンティニューの使用回数", "第一章", "鬼の棲む森_101", 0,
         api(std::make_shared<ContinueBattleHttpClient>(std::int64_t{101}))},
        {"カフェ", "営業短縮利用回数", "3時間", "", 0,
         api(std::make_shared<ShorteningSalesTimeHttpClient>(2))},
        {"カフェ", "営業実行回数", "HandshakeSession", "握手会場", 0,
         api(std::make_shared<StartSalesHttpClient>(std::int64_t{2}))},
        // The café's stop flow: a successful StopSales, then the place it read before.
        {"カフェ", "営業中断回数", "HandshakeSession", "握手会場", 0,
         [this] {
             auto place = MasterCafeStaffSalesPlaceRepository::FindById(2);
             // The event is sent by the separate call below, and only after a successful stop. If
             // the client sent one of its own as well, the count would be two and the row would
             // fail.
             if (!RunClient(std::make_shared<StopSalesHttpClient>())) return false;
             OfferwallUtility::SetCafeSalseCancelCountEvent(place);
             return true;
         }},
        {"ガチャ", "ガチャ実行回数", "Rare", "激レアガチャ_10", 0,
         api(std::make_shared<DrawGachaHttpClient>(std::int64_t{10}, 1))},
        {"陰陽師情報", "お気に入り変更回数", "天羽々斬", "", 0,
         api(std::make_shared<SetProfileFavoriteCharaHttpClient>(std::int64_t{1001}))},
        {"陰陽師情報", "称号設定状況", "駆け出し陰陽師", "", 0,
         api(std::make_shared<SetProfileSymbolHttpClient>(std::int64_t{60102}))},
        {"陰陽師情報", "総ログイン日数", "", "", 42,
         api(std::make_shared<LoginHttpClient>("ad"))},
        {"その他", "サウンド設定", "BGM", "", 50,
         setting([] { LocalUserSettingReository::UpdateBgmVolumeAndSave(0.5f); })},
        {"その他", "サウンド設定", "Voice", "", 25,
         setting([] { LocalUserSettingReository::UpdateVoiceVolumeAndSave(0.25f); })},
        {"その他", "バトル設定", "カメラ演出", "OFF", 0,
         setting([] { LocalUserSettingReository::UpdateZoomCameraAndSave(false); })},
        {"その他", "バトル設定", "ダメージ数字エフェクト", "ON", 1,
         setting([] { LocalUserSettingReository::UpdateBattleDamageAndSave(true); })},
        {"その他", "通知設定", "営業完了", "OFF", 0,
         setting([] { LocalUserSettingReository::UpdateCafeSalesLocalPushAndSave(false); })},
        {"その他", "通知設定", "スタミナ全回復", "ON", 1,
         setting([] { LocalUserSettingReository::UpdateStaminaLocalPushAndSave(true); })},
        {"チュートリアル", "チュートリアル進行度", "105", "", 0,
         api(std::make_shared<ProgressTutorialHttpClient>(105))},
        // A failed recorded call replayed at login.
        {"API", "復帰API", "StartBattle", "", 0,
         [this] {
             // Stores the call that the replay is to find, under the API name the event must
             // report, with a body built from no parameters.
             LocalLastApiRepository::Save(
                 "StartBattle", RequestEnvelope::Body(RequestEnvelope::Build({}, false)));
             auto outcome = std::make_shared<HttpClientFactory::ReplayOutcome>();
             // Started directly, not through RunClient, so success is not checked here: the path
             // asks only that the replay ends, and the event check does the rest.
             task = owner->StartCoroutine(HttpClientFactory::ReplayLastApi(
                 outcome, std::make_shared<StartBattleHttpClient>()));
             return RunUntilDone();
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.category) + " / " + row.name + " " + row.p1);
        // Taken anew for each row because the log is never cleared between them. Several rows
        // share an event name, such as 強化実行回数 for the weapon and the familiar, and would otherwise
        // count each other's events.
        const std::size_t before = TrackedCount();
        ASSERT_TRUE(row.path());
        // Exactly one event of the row's name among what the path sent, and it is exact.
        std::vector<std::vector<std::string>> ofName;
        // Index 1 is the event name in the order EventArgs lays out. Other events sent on the same
        // path are ignored, while one with the right name but a wrong category is kept and fails
        // the comparison.
        for (auto& args : TrackedSince(before))
            if (args.at(1) == row.name) ofName.push_back(args);
        // Must stop the test here, since the next line reads the first element and the list may be
        // empty.
        ASSERT_EQ(ofName.size(), 1u);
        // EventArgs also fills in the three unused named values as empty names with 0, so an event
        // that sets one of them fails too.
        EXPECT_EQ(ofName[0], EventArgs(row.category, row.name, row.p1, row.p2, row.value));
    }
}

}  // namespace bridges_test
