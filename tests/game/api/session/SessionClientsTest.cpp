/*
 * Drives the session API clients against a fake game server and checks both ends: the request
 * bodies the server recorded and what the reply left in the local tables, save files, stamina
 * clock and analytics. A test prepares state, constructs a client, runs it, then reads back from
 * the server, the repositories and the recorders. Device info, SDK recorder, repositories and sent
 * events are reached through static calls, so state must be set before the client is constructed
 * and the fixture has to reset what it touches. The key lists of the clients are checked
 * separately, without a server, against one table of positions.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/platform/DeviceInfo.h"
#include "engine/sdk/Sdk.h"
#include "framework/data/SaveLocationConstants.h"
#include "game/api/HttpClientFactory.h"
#include "game/api/RequestEnvelope.h"
#include "game/api/session/GetUniqueIdHttpClient.h"
#include "game/api/session/GetUpdatedInfoHttpClient.h"
#include "game/api/session/GetUserDataHttpClient.h"
#include "game/api/session/LaunchHttpClient.h"
#include "game/api/session/LoginHttpClient.h"
#include "game/bridges/OfferwallHelper.h"
#include "game/data/local/TempTables.h"
#include "game/data/master/MasterLoginBonusRepository.h"
#include "game/data/user/StaminaManager.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/profile/api/ExecuteMigrationHttpClient.h"
#include "game/tutorial/api/ProgressTutorialHttpClient.h"
#include "tests/game/api/ApiFixture.h"

namespace api_test {
namespace {

using Kind = tarvik_test::FakeGameServer::FaultKind;
using Tarvik::LocalLastApiRepository;
using Tarvik::LocalUserRepository;

// The login test repeats these values key by key, so a change here needs the same change in its
// expected list. Two flags, gyroscope and cubemap, are false while the others are true, so a
// client that sent a constant true for every flag would not match.
engine::DeviceInfo DescribedDevice() {
    engine::DeviceInfo d;
    d.deviceModel = "Pixel 9";
    d.deviceName = "my phone";
    // Travels as a number: the login test expects 1 under DeviceType.
    d.deviceType = engine::DeviceType::Handheld;
    d.graphicsDeviceId = 7;
    d.graphicsDeviceName = "Adreno 750";
    d.graphicsDeviceVendor = "Qualcomm";
    d.graphicsDeviceVendorId = 20803;
    d.graphicsDeviceVersion = "OpenGL ES 3.2";
    d.graphicsMemorySize = 2048;
    d.graphicsShaderLevel = 50;
    d.operatingSystem = "Android OS 14 / API-34";
    d.processorCount = 8;
    d.processorType = "ARM64 FP ASIMD AES";
    d.supportedRenderTargetCount = 8;
    d.supports3dTextures = true;
    d.supportsAccelerometer = true;
    d.supportsComputeShaders = true;
    d.supportsGyroscope = false;
    d.supportsImageEffects = true;
    d.supportsInstancing = true;
    d.supportsLocationService = true;
    d.supportsRenderToCubemap = false;
    d.supportsShadows = true;
    d.supportsVibration = true;
    d.systemMemorySize = 7680;
    return d;
}

// Constructor and destructor bracket each test: gtest builds a fresh fixture per test, but the
// device info and the SDK recorder outlive it.
class SessionClients : public ApiFixture {
protected:
    // Both steps must come before any client exists. The reset gives the test a recorder whose
    // calls can be counted from zero, and LoginHttpClient copies the device values while it is
    // constructed.
    SessionClients() {
        engine::Sdk::ResetToRecording();
        engine::DeviceInfo::SetCurrent(DescribedDevice());
    }
    // The current device is static, so a default one is put back; otherwise tests outside this
    // fixture would run with the described device.
    ~SessionClients() override { engine::DeviceInfo::SetCurrent(engine::DeviceInfo{}); }
    // For calls that finish without help. A call that stops at a dialog needs Run and
    // WaitForDialog instead, since it is not done until a button is pressed. A failed assertion
    // here leaves this helper only, not the test that called it.
    void RunToEnd(const std::shared_ptr<Tarvik::TarvikHttpClient>& c) {
        Run(c);
        ASSERT_TRUE(RunUntilDone());
        Settle();
    }
    // The cast is to a reference, so it throws std::bad_cast if the SDK in place is not the
    // recording one; the constructor's ResetToRecording is what makes it hold.
    static engine::RecordingOfferwallSdk& Offerwall() {
        return dynamic_cast<engine::RecordingOfferwallSdk&>(engine::Sdk::Offerwall());
    }
    // Bare file names, so two listings can be compared as vectors.
    static std::vector<std::string> Files() {
        std::vector<std::string> names;
        const std::string folder = Vornex::SaveLocationConstants::UserData();
        // directory_iterator throws on a folder that does not exist; before the first write that
        // case simply means no files.
        if (!std::filesystem::exists(folder)) return names;
        for (auto& e : std::filesystem::directory_iterator(folder))
            names.push_back(e.path().filename().string());
        // Directory iteration has no guaranteed order, so an unsorted listing could differ between
        // two equal folders.
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(SessionClients, LoginSendsThe32KeysInOrderWithTheirTypes) {
    // Saved before the client is constructed, because the uuid is read then. It comes back under
    // two keys, Uuid and DeviceUniqueIdentifier.
    LocalUserRepository::SaveUUId(std::string("device-uuid-0001"));
    RunToEnd(std::make_shared<Tarvik::LoginHttpClient>("ad-id-123"));
    auto calls = server.CallsOf("Login");
    ASSERT_EQ(calls.size(), 1u);
    const engine::JsonDict data = calls[0].Data();
    using K = engine::JsonKind;
    // The C++ literal picks the JSON kind: 1 makes an integer, true a flag. Platform,
    // SupportsRenderTextures, SupportsStencil and ClientType have no field in DescribedDevice; the
    // client supplies them itself. The order of the entries is part of the check.
    const std::vector<std::pair<std::string, engine::JsonValue>> expected = {
        {"Uuid", "device-uuid-0001"},
        {"DeviceModel", "Pixel 9"},
        {"DeviceName", "my phone"},
        {"Platform", 2},
        {"AdvertId", "ad-id-123"},
        {"DeviceType", 1},
        {"DeviceUniqueIdentifier", "device-uuid-0001"},
        {"GraphicsDeviceId", 7},
        {"GraphicsDeviceName", "Adreno 750"},
        {"GraphicsDeviceVendor", "Qualcomm"},
        {"GraphicsDeviceVendorId", 20803},
        {"GraphicsDeviceVersion", "OpenGL ES 3.2"},
        {"GraphicsMemorySize", 2048},
        {"GraphicsShaderLevel", 50},
        {"OperatingSystem", "Android OS 14 / API-34"},
        {"ProcessorCount", 8},
        {"ProcessorType", "ARM64 FP ASIMD AES"},
        {"SupportedRenderTargetCount", 8},
        {"Supports3dTextures", true},
        {"SupportsAccelerometer", true},
        {"SupportsComputeShaders", true},
        {"SupportsGyroscope", false},
        {"SupportsImageEffects", true},
        {"SupportsInstancing", true},
        {"SupportsLocationService", true},
        {"SupportsRenderTextures", true},
        {"SupportsRenderToCubemap", false},
        {"SupportsShadows", true},
        {"SupportsStencil", 1},
        {"SupportsVibration", true},
        {"SystemMemorySize", 7680},
        {"ClientType", 0},
    };
    // Fatal on purpose of the loop below: with equal sizes, expected[i] cannot run past the end.
    ASSERT_EQ(data.size(), expected.size());
    std::size_t i = 0;
    // Walks the request in its own key order and compares by index, so a key that moved fails even
    // when its value is right.
    for (const auto& [key, value] : data) {
        SCOPED_TRACE(key);
        EXPECT_EQ(key, expected[i].first);
        // Kind is compared apart from the value, so the check does not depend on how equality
        // treats 1 and true.
        EXPECT_EQ(value.Kind(), expected[i].second.Kind());
        EXPECT_EQ(value, expected[i].second);
        ++i;
    }
    // Integers stay integers, flags flags: nothing travels as text.
    EXPECT_EQ(data.At("SupportsStencil").Kind(), K::Integer);
    EXPECT_EQ(data.At("SupportsRenderTextures").Kind(), K::Bool);
    // Not recorded: the uuid never reaches the last-call record.
    EXPECT_FALSE(LocalLastApiRepository::GetLastApi());
}

// The first attempt fails with a 500, the dialog's button sends the second, and both bodies must
// carry what was current when the client was constructed.
TEST_F(SessionClients, ALoginRetrySendsTheValuesOfConstruction) {
    LocalUserRepository::SaveUUId(std::string("device-uuid-0001"));
    auto login = std::make_shared<Tarvik::LoginHttpClient>(
        Tarvik::LoginHttpClient::FailedAdvertisingId("no play services"));
    // Device and uuid change after construction but before the first send. A client that read them
    // while sending would post "renamed", 1 and "another-uuid" in both calls.
    engine::DeviceInfo changed = DescribedDevice();
    changed.deviceName = "renamed";
    changed.systemMemorySize = 1;
    engine::DeviceInfo::SetCurrent(changed);
    LocalUserRepository::SaveUUId(std::string("another-uuid"));
    // One fault is queued, so it hits the first Login only and the retry gets the normal reply.
    server.InjectFault("Login", {Kind::Status500});
    // Run, not RunToEnd: the call stays open behind the dialog until its button is pressed.
    Run(login);
    Vornex::AlertDialog* dialog = WaitForDialog();
    ASSERT_TRUE(dialog);
    // The first button is the one that repeats the call; the two recorded calls below prove it.
    ASSERT_TRUE(client.PressDialogButton(dialog->ButtonInfoList()[0].Id));
    ASSERT_TRUE(RunUntilDone());
    auto calls = server.CallsOf("Login");
    ASSERT_EQ(calls.size(), 2u);
    for (const auto& call : calls) {
        const engine::JsonDict data = call.Data();
        EXPECT_EQ(data.At("DeviceName").AsString(), "my phone");
        EXPECT_EQ(data.At("SystemMemorySize").AsInteger(), 7680);
        EXPECT_EQ(data.At("Uuid").AsString(), "device-uuid-0001");
        // When the advertising id could not be had, the reason is sent in its place:
        // FailedAdvertisingId puts a fixed prefix before the text it is given.
        EXPECT_EQ(data.At("AdvertId").AsString(), "failed get advertisingId : no play services");
    }
}

// No uuid is saved before construction, so the client has none to read; the login must still be
// sent once and finish.
TEST_F(SessionClients, ALoginWithoutADeviceRecordSendsEmptyIds) {
    auto login = std::make_shared<Tarvik::LoginHttpClient>("ad");
    RunToEnd(login);
    auto calls = server.CallsOf("Login");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].Data().At("Uuid").AsString(), "");
    EXPECT_EQ(calls[0].Data().At("DeviceUniqueIdentifier").AsString(), "");
}

TEST_F(SessionClients, LoginAppliesItsTablesThenTheHooksSeeTheSavedRow) {
    LocalUserRepository::SaveUUId(std::string("device-uuid-0001"));
    RunToEnd(std::make_shared<Tarvik::LoginHttpClient>("ad"));
    auto user = Tarvik::UserBasicInfoRepository::GetCurrentUser();
    ASSERT_TRUE(user);
    EXPECT_EQ(user->TotalLogin(), 42);  // the server counted this login
    // The expected count is taken from the server's world rather than written out, so the
    // fixture's items can change without touching this test.
    EXPECT_EQ(Rows("userItem").size(),
              server.World().At("tables").AsDict()->At("userItem").AsList()->size());
    EXPECT_TRUE(Rows("userStage").empty());  // not a Login table
    // Stamina clock from the saved row; analytics read the same row.
    EXPECT_EQ(Tarvik::StaminaManager::Current().Stamina(), 40);
    // Comparing the whole list also checks that the call was made exactly once. The SDK takes
    // text, so level 12 is recorded as "12" and the user id likewise.
    EXPECT_EQ(Offerwall().CallsOf("SetUserLevel"),
              (std::vector<engine::SdkCall>{{"SetUserLevel", {"12"}}}));
    EXPECT_EQ(Offerwall().CallsOf("SetUserId"),
              (std::vector<engine::SdkCall>{{"SetUserId", {"100001"}}}));
    const auto& events = Tarvik::OfferwallHelper::SentEvents();
    // Fatal, because the lines after it index the first event. Its value is the same 42 that the
    // saved row holds, which shows that the hook ran after the table was written.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].category, Tarvik::CustomEventType::UserInformation);
    EXPECT_EQ(events[0].name, Tarvik::CustomEventName::UserInfoTotalLoginCount);
    EXPECT_EQ(events[0].value, 42);
}

TEST_F(SessionClients, TheLoginBonusListAnnouncesOnlyBeginnersAndLimitedBonuses) {
    using Temp = Tarvik::TempLoginBonusRepository;
    // A user row only names a loginBonusId; whether it is announced depends on the category found
    // in the master table. Here 9 leads to category 1, 10 to category 2 and 11 to category 4,
    // while 99 has no master row.
    Tarvik::MasterLoginBonusRepository::Insert(engine::JsonDict{{"id", 9}, {"categoryId", 1}});
    Tarvik::MasterLoginBonusRepository::Insert(engine::JsonDict{{"id", 10}, {"categoryId", 2}});
    Tarvik::MasterLoginBonusRepository::Insert(engine::JsonDict{{"id", 11}, {"categoryId", 4}});
    // The sizes below are absolute, so the temporary table has to start empty.
    Temp::DeleteAll();
    Temp::InsertFromJsonObject(engine::Json::Parse(R"({"userLoginBonus":[]})"));
    EXPECT_TRUE(Temp::EntityList().empty());
    // Constancy, total, and a bonus the master table lacks: nothing to announce.
    Temp::InsertFromJsonObject(engine::Json::Parse(
        R"({"userLoginBonus":[{"id":3,"loginBonusId":9,"position":2},
                              {"id":4,"loginBonusId":10,"position":1},
                              {"id":5,"loginBonusId":99,"position":1}]})"));
    // The row with bonus 99 is stored too: having no master row keeps it from being announced, not
    // from being inserted.
    EXPECT_EQ(Temp::EntityList().size(), 3u);
    EXPECT_FALSE(Temp::HasShowLoginBonus());
    // A limited one is; rows already there stay.
    Temp::InsertFromJsonObject(
        engine::Json::Parse(R"({"userLoginBonus":[{"id":6,"loginBonusId":11,"position":3}]})"));
    // Three earlier rows plus one: an insert adds to the table and does not replace it. One row of
    // category 4 among them is enough to turn the answer to true.
    EXPECT_EQ(Temp::EntityList().size(), 4u);
    EXPECT_TRUE(Temp::HasShowLoginBonus());
}

TEST_F(SessionClients, ALoginReplyWithoutAnAccountRowSendsNoLoginCountEvent) {
    // Replaces the server's own Login reply with one that has an empty item list and no
    // userBasicInfo key, so no current user exists when the hooks run.
    server.Handle("Login", [](const auto&, engine::JsonDict&) {
        tarvik_test::FakeGameServer::Reply reply;
        reply.result = engine::JsonDict{{"userItem", engine::JsonList{}}};
        return reply;
    });
    RunToEnd(std::make_shared<Tarvik::LoginHttpClient>("ad"));
    // All three sends take their values from the account row, so without it none may go out, not
    // even with a zero level or id.
    EXPECT_TRUE(Tarvik::OfferwallHelper::SentEvents().empty());
    EXPECT_TRUE(Offerwall().CallsOf("SetUserId").empty());
    EXPECT_TRUE(Offerwall().CallsOf("SetUserLevel").empty());
}

// The reply-table columns of the three APIs, as positions (0: not applied).
struct KeyPositions {
    const char* key;
    // Positions count from 1 because 0 is taken for "not applied". For example userCharacterGroup
    // is fourth in the full sync, tenth in the login and sixth in the tutorial reply.
    int getUserData, login, progressTutorial;
};
// Rows stand in full-sync order, 1 to 35; the login column uses 1 to 12 and the tutorial column 1
// to 10, each number once. A new key needs a row here, with a position for each client that
// applies it.
constexpr KeyPositions kPositions[] = {
    {"userBasicInfo", 1, 1, 1},
    {"userItem", 2, 2, 3},
    {"userCharacter", 3, 3, 4},
    {"userCharacterGroup", 4, 10, 6},
    {"userPresentBox", 5, 4, 9},
    {"userCharacterAlbum", 6, 5, 5},
    {"userEnemyAlbum", 7, 11, 0},
    {"userScenario", 8, 0, 0},
    {"userPartyNormal", 9, 7, 7},
    {"userPartyArena", 10, 6, 8},
    {"userLoginBonus", 11, 8, 10},
    {"userStorage", 12, 9, 0},
    {"userPlayerAbility", 13, 0, 0},
    {"userMission", 14, 0, 2},
    {"userMissionRecordCommon", 15, 0, 0},
    {"userMissionRecordQuest", 16, 0, 0},
    {"userMissionRecordStage", 17, 0, 0},
    {"userMissionRecordCharacter", 18, 0, 0},
    {"userMissionRecordCharacterCategory", 19, 0, 0},
    {"userMissionRecordEnemy", 20, 0, 0},
    {"userStage", 21, 0, 0},
    {"userChallenge", 22, 12, 0},
    {"userCharacterVoice", 23, 0, 0},
    {"userGacha", 24, 0, 0},
    {"userEventGacha", 25, 0, 0},
    {"userStepupGacha", 26, 0, 0},
    {"userGemShop", 27, 0, 0},
    {"userItemShop", 28, 0, 0},
    {"userReceiveBeaconReward", 29, 0, 0},
    {"userBattleRecord", 30, 0, 0},
    {"userDevice", 31, 0, 0},
    {"userMigrate", 32, 0, 0},
    {"userPurchase", 33, 0, 0},
    {"userReceiveCompensation", 34, 0, 0},
    {"userSales", 35, 0, 0},
};

// Turns one column into the ordered key list a client should have: rows with 0 are dropped and the
// rest sorted by position. For progressTutorial that starts userBasicInfo (1), userMission (2),
// userItem (3), although userMission stands far down the table.
std::vector<std::string> Column(int KeyPositions::*column) {
    std::vector<std::pair<int, std::string>> placed;
    for (const KeyPositions& row : kPositions)
        if (row.*column) placed.emplace_back(row.*column, row.key);
    // Pairs sort by position first; the key would only decide between equal positions.
    std::sort(placed.begin(), placed.end());
    std::vector<std::string> keys;
    for (auto& [position, key] : placed) keys.push_back(key);
    return keys;
}

// A plain TEST, as the key lists are static and need neither server nor fixture.
TEST(SessionKeyLists, EachListMatchesItsColumnAndEveryKeyHasATable) {
    EXPECT_EQ(Tarvik::GetUserDataHttpClient::Keys(), Column(&KeyPositions::getUserData));
    EXPECT_EQ(Tarvik::LoginHttpClient::Keys(), Column(&KeyPositions::login));
    EXPECT_EQ(Tarvik::ProgressTutorialHttpClient::Keys(), Column(&KeyPositions::progressTutorial));
    // The transfer's list: the full sync's tables in the server's code order, less the
    // transfer code itself.
    const std::vector<std::string> migration = {"userBasicInfo",
                                                "userBattleRecord",
                                                "userChallenge",
                                                "userCharacterAlbum",
                                                "userCharacterGroup",
                                                "userCharacter",
                                                "userCharacterVoice",
                                                "userEnemyAlbum",
                                                "userGacha",
                                                "userItem",
                                                "userLoginBonus",
                                                "userMissionRecordCharacterCategory",
                                                "userMissionRecordCharacter",
                                                "userMissionRecordCommon",
                                                "userMissionRecordEnemy",
                                                "userMissionRecordQuest",
                                                "userMissionRecordStage",
                                                "userMission",
                                                "userPartyArena",
                                                "userPartyNormal",
                                                "userPlayerAbility",
                                                "userPresentBox",
                                                "userScenario",
                                                "userStage",
                                                "userStepupGacha",
                                                "userStorage",
                                                "userDevice",
                                                "userItemShop",
                                                "userEventGacha",
                                                "userGemShop",
                                                "userPurchase",
                                                "userReceiveBeaconReward",
                                                "userSales",
                                                "userReceiveCompensation"};
    EXPECT_EQ(Tarvik::ExecuteMigrationHttpClient::Keys(), migration);
    // Covers the migration list too, since it has no name outside kPositions. The row's key is
    // printed on failure because the loop would not otherwise tell which one lacks a table.
    for (const KeyPositions& row : kPositions)
        EXPECT_NE(Tarvik::UserReplyKeyRegistry::Find(row.key), nullptr) << row.key;
}

TEST_F(SessionClients, AGetUserDataReplyLackingKeysStillWritesEveryFile) {
    // A full reply writes one file per table.
    RunToEnd(std::make_shared<Tarvik::GetUserDataHttpClient>());
    const std::vector<std::string> full = Files();
    // At least one file for each of the 35 keys; other files in the folder are allowed.
    EXPECT_GE(full.size(), 35u);
    // Only the files go, the rows in memory stay. Whatever is listed after the second run was
    // therefore written by that run.
    std::filesystem::remove_all(Vornex::SaveLocationConstants::UserData());
    server.Handle("GetUserData", [](const auto&, engine::JsonDict&) {
        tarvik_test::FakeGameServer::Reply reply;
        reply.result = engine::Json::Parse(
            R"({"userBasicInfo":[{"id":1,"userId":100001,"rank":13,"stamina":3,"maxStamina":60,
                "lastRecoveredTime":"2024/05/10 11:00:00","gameState":1,"enable":true}]})");
        return reply;
    });
    RunToEnd(std::make_shared<Tarvik::GetUserDataHttpClient>());
    // The second reply held a single key, yet the listing must equal the first: files are written
    // for all tables, not just those the reply carried.
    EXPECT_EQ(Files(), full);
    // An absent key changes no row.
    EXPECT_EQ(Rows("userItem").size(),
              server.World().At("tables").AsDict()->At("userItem").AsList()->size());
    // The hooks ran on the saved row.
    EXPECT_EQ(Tarvik::StaminaManager::Current().Stamina(), 3);
    // Each of the two syncs reports a level, so the last call is the one that belongs to the
    // second reply, whose row has rank 13.
    EXPECT_EQ(Offerwall().CallsOf("SetUserLevel").back().args, std::vector<std::string>{"13"});
    EXPECT_FALSE(LocalLastApiRepository::IsLastApiFailure());
}

TEST_F(SessionClients, ARejectedGetUserDataRowChangesNothingAndOffersTheRetry) {
    RunToEnd(std::make_shared<Tarvik::GetUserDataHttpClient>());
    // Snapshot after a good sync, as text, so that a changed quantity shows up as well as an added
    // or lost row.
    const std::string items = Tarvik::UserReplyKeyRegistry::Find("userItem")->RowsJson();
    // The item row is valid and userItem comes before userStage in the key order (2 against 21). A
    // client that stored each table as it read it would already have set item 31 to 99 before
    // reaching the bad id; the unchanged snapshot shows that it does not.
    server.Handle("GetUserData", [](const auto&, engine::JsonDict&) {
        tarvik_test::FakeGameServer::Reply reply;
        reply.result = engine::Json::Parse(
            R"({"userItem":[{"id":31,"quantity":99}],"userStage":[{"id":"not a number"}]})");
        return reply;
    });
    Run(std::make_shared<Tarvik::GetUserDataHttpClient>());
    Vornex::AlertDialog* dialog = WaitForDialog();
    ASSERT_TRUE(dialog);
    // The title is Japanese for "Retry".
    EXPECT_EQ(client.TitleOf(*dialog), "リトライ");
    EXPECT_EQ(Tarvik::UserReplyKeyRegistry::Find("userItem")->RowsJson(), items);
    // Unlike Login, which leaves no last-call record, this call is recorded, and the rejected
    // reply counts as a failure although the server did answer.
    EXPECT_TRUE(LocalLastApiRepository::IsLastApiFailure());
}

TEST_F(SessionClients, GetUniqueIdAndLaunchChangeNoTable) {
    // Started through ApiCallWait because the test needs the reply object itself, not only its
    // effects on the tables.
    auto unique = Tarvik::ApiCallWait::Start(
        std::make_shared<Tarvik::GetUniqueIdHttpClient>()->CallAPI(false));
    client.RunUntil([&] { return unique->IsDone(); }, 400000);
    ASSERT_FALSE(unique->IsFailed());
    const std::string uuid = unique->Result()->Result()->At("uuid").AsString();
    EXPECT_FALSE(uuid.empty());
    // The server made a new account; getting the fixture's uuid would mean that the existing one
    // was handed out again.
    EXPECT_NE(uuid, server.FixtureUuid());
    // A new account has not started.
    auto world = server.World(uuid);
    EXPECT_EQ(
        world.At("tables").AsDict()->At("userBasicInfo").AsList()->at(0).AsDict()->At("gameState"),
        engine::JsonValue(0));
    // Saved through ResultValue while the check above read the raw reply; the next line proves
    // that both give the same uuid. Launch and the later login both need it stored.
    LocalUserRepository::SaveUUId(unique->Result()->ResultValue());
    EXPECT_EQ(LocalUserRepository::UuId(), uuid);

    auto launch = Tarvik::ApiCallWait::Start(
        std::make_shared<Tarvik::LaunchHttpClient>(2, LocalUserRepository::UuId())->CallAPI(false));
    client.RunUntil([&] { return launch->IsDone(); }, 400000);
    ASSERT_FALSE(launch->IsFailed());
    EXPECT_EQ(launch->Result()->Result()->At("isExam"), engine::JsonValue(false));
    auto calls = server.CallsOf("Launch");
    ASSERT_EQ(calls.size(), 1u);
    // Compares the written text, which pins the key order and rules out extra keys as well as
    // checking the two values.
    EXPECT_EQ(engine::Json::Write(engine::JsonValue(calls[0].Data())),
              R"({"Platform":2,"Uuid":")" + uuid + "\"}");
    // Launch leaves a session id in the local user record, and the server must know that id as
    // belonging to the new account.
    EXPECT_EQ(server.AccountOfSession(LocalUserRepository::SessionId().value_or("")), uuid);
    // Checked before the login below, which does write this table; after it the two earlier calls
    // could no longer be told apart from it.
    EXPECT_TRUE(Rows("userBasicInfo").empty());
    EXPECT_FALSE(LocalLastApiRepository::GetLastApi());
    // The new account's login brings its own row.
    RunToEnd(std::make_shared<Tarvik::LoginHttpClient>("ad"));
    auto user = Tarvik::UserBasicInfoRepository::GetCurrentUser();
    ASSERT_TRUE(user);
    EXPECT_TRUE(user->IsNewUser());
}

// Follows the number 105 through all its forms: an integer in the request, the game state of the
// saved row, and text in the analytics event.
TEST_F(SessionClients, ProgressTutorialPostsTheStateAndReportsIt) {
    RunToEnd(std::make_shared<Tarvik::ProgressTutorialHttpClient>(105));
    EXPECT_EQ(server.CallsOf("ProgressTutorial")[0].Data().At("GameState"), engine::JsonValue(105));
    auto user = Tarvik::UserBasicInfoRepository::GetCurrentUser();
    ASSERT_TRUE(user);
    EXPECT_EQ(static_cast<int>(user->GameState()), 105);
    const auto& events = Tarvik::OfferwallHelper::SentEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].category, Tarvik::CustomEventType::Tutorial);
    EXPECT_EQ(events[0].name, Tarvik::CustomEventName::TutorialStep);
    EXPECT_EQ(events[0].parameters, std::vector<std::string>{"105"});
}

TEST_F(SessionClients, GetUpdatedInfoSendsItsTimeAndAppliesOnlyThePresentBox) {
    // The reply carries two tables on purpose of the last check: userItem has rows to offer, so
    // finding it empty afterwards means the client skipped it, not that nothing came.
    server.Handle("GetUpdatedInfo", [](const auto&, engine::JsonDict& world) {
        tarvik_test::FakeGameServer::Reply reply;
        engine::JsonDict result;
        result.Set("userPresentBox", world.At("tables").AsDict()->At("userPresentBox"));
        result.Set("userItem", world.At("tables").AsDict()->At("userItem"));
        reply.result = result;
        return reply;
    });
    RunToEnd(std::make_shared<Tarvik::GetUpdatedInfoHttpClient>(
        Vornex::DateTime(2024, 5, 9, 8, 30, 15)));
    // The expected text comes from the same writer the envelope uses, so this checks which time is
    // sent and leaves the format to RequestEnvelope.
    EXPECT_EQ(server.CallsOf("GetUpdatedInfo")[0].Data().At("ServerTime").AsString(),
              Tarvik::RequestEnvelope::WriteDateTime(Vornex::DateTime(2024, 5, 9, 8, 30, 15)));
    EXPECT_EQ(Rows("userPresentBox").size(),
              server.World().At("tables").AsDict()->At("userPresentBox").AsList()->size());
    EXPECT_TRUE(Rows("userItem").empty());
}

}  // namespace
}  // namespace api_test
