/*
 * Checks the tables that the game keeps on the device: the player's record, the last server call,
 * the settings, the notice marks, the battle setup and the beacon records. The tests write through
 * the repositories' own methods and often go through Restart, so that what they then read has come
 * from the file and not from memory. Master, user and server clock data are put in by hand where a
 * rule depends on them. The base fixture clears the tables before and after each test, so no test
 * relies on rows left by another.
 */
#include "framework/ext/CultureInfo.h"
#include "framework/time/ServerTime.h"
#include "game/api/ApiManager.h"
#include "game/bridges/OfferwallHelper.h"
#include "game/data/local/LocalDeviceRepositories.h"
#include "game/data/local/LocalLastApiRepository.h"
#include "game/data/local/LocalUserRepository.h"
#include "game/data/local/LocalUserSettingReository.h"
#include "game/data/master/MasterBeaconRepository.h"
#include "game/data/master/MasterGameConstantRepository.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "tests/game/data/UserTablesFixture.h"

namespace tables_test {
namespace {

using namespace Tarvik;
using Vornex::DateTime;

// Adds a simulated restart to the shared table fixture, which supplies the runtime, the empty
// tables and the file readers.
class DeviceTables : public UserTables {
protected:
    // What a restart reads back: the rows dropped, the file loaded.
    template <class Repo>
    static void Restart() {
        // Without dropping the rows first, a writer that forgot to save would go unnoticed,
        // because the old values would still be in memory.
        Repo::DeleteAll();
        Repo::LoadSync(true);
    }
};

TEST_F(DeviceTables, DeviceRecordWritersCreateTheRecordAndSave) {
    // With no record the getters answer with defaults: a new user, an empty id and no login time.
    EXPECT_TRUE(LocalUserRepository::IsNewUser());
    EXPECT_EQ(LocalUserRepository::UuId(), "");
    EXPECT_EQ(LocalUserRepository::LoginTime(), std::nullopt);
    LocalUserRepository::SaveGameStateInTutorial(GameState::TutorialStep2);  // no record yet
    LocalUserRepository::SaveUUId(Parse(R"({"uuid":"u-1"})"));
    LocalUserRepository::SaveSessionId("s-1");
    LocalUserRepository::SaveReadHelp(GameExplanationType::QuestTop);
    LocalUserRepository::SaveReadHelp(GameExplanationType::None);
    LocalUserRepository::SaveLastRank(9);
    Restart<LocalUserRepository>();
    // However many writers ran, they share a single record; the first created it and the later
    // ones changed it.
    EXPECT_EQ(LocalUserRepository::Count(), 1);
    EXPECT_EQ(LocalUserRepository::UuId(), "u-1");
    EXPECT_EQ(LocalUserRepository::SessionId(), "s-1");
    EXPECT_EQ(LocalUserRepository::GameStateInTutorial(), GameState::TutorialStep2);
    EXPECT_TRUE(
        LocalUserRepository::IsReadHelpByGameExplanationType(GameExplanationType::QuestTop));
    EXPECT_FALSE(LocalUserRepository::IsReadHelpByGameExplanationType(GameExplanationType::Home));
    EXPECT_FALSE(LocalUserRepository::IsNewUser());

    // Rank-ups since the last acknowledgement.
    UserBasicInfoRepository::UpdateById(Parse(R"({"id":1,"rank":10})").AsDict());
    // The current rank 10 is above the acknowledged 9, so there is a rank-up to show; saving 10 as
    // the last rank settles it.
    EXPECT_TRUE(LocalUserRepository::IsRangeUserRankRequired(10));
    LocalUserRepository::SaveLastRank(10);
    EXPECT_FALSE(LocalUserRepository::IsRangeUserRankRequired(10));
    int rank = 3;
    // Builds the thresholds 7, 11, 15 and so on up to 31 for 4 to 10 parties, since rank grows by
    // 4 before each row is written. With the user at rank 10, only the threshold of 7 is within
    // reach.
    for (int parties = 4; parties <= 10; ++parties) {
        engine::JsonDict row{{"id", parties},
                             {"key", "UserRankRequiredFor" + std::to_string(parties) + "Parties"},
                             {"value", std::to_string(rank += 4)}};
        MasterGameConstantRepository::UpdateById(row);
    }
    LocalUserRepository::SaveLastRank(6);
    // Going from 6 to 10 passes the threshold of 7, so the number of parties changes. From 7 to 10
    // passes none, as a last rank equal to a threshold has already used it.
    EXPECT_TRUE(LocalUserRepository::IsChangeNumberOfPartyByUserRank());  // 7 crossed
    LocalUserRepository::SaveLastRank(7);
    EXPECT_FALSE(LocalUserRepository::IsChangeNumberOfPartyByUserRank());  // next is 11

    LocalUserEntity::ChangeSelectedStage(3, 30);
    // The second choice for key 3 replaces the first, so one stage is remembered per key.
    LocalUserEntity::ChangeSelectedStage(3, 31);
    EXPECT_EQ(LocalUserEntity::SelectedStages().at(3), 31);
}

// A master file without the rank constants: the rank checks answer no rather than fail.
TEST_F(DeviceTables, RankChecksReadAbsentConstantsAsZero) {
    // The constants are removed while the user stands at rank 50 with 1 acknowledged, a gap that
    // would cross a threshold if one were present.
    MasterGameConstantRepository::DeleteAll();
    UserBasicInfoRepository::UpdateById(Parse(R"({"id":1,"rank":50})").AsDict());
    LocalUserRepository::SaveLastRank(1);
    // Both start as true, so the checks for false pass only if the calls really returned and
    // assigned their answer.
    bool parties = true, cafe = true;
    EXPECT_NO_THROW(parties = LocalUserRepository::IsChangeNumberOfPartyByUserRank());
    EXPECT_NO_THROW(cafe = LocalUserRepository::IsOpenedCafeByUserRank());
    EXPECT_FALSE(parties);
    EXPECT_FALSE(cafe);
}

TEST_F(DeviceTables, InquiryTextKeepsItsThreeLines) {
    LocalUserRepository::SaveUUId(std::string("abc-123"));
    LocalUserRepository::SaveLastRank(42);
    // Uses all seven fraction digits, which the inquiry text must carry through unrounded; it also
    // puts a T between date and time.
    LocalUserRepository::SaveLoginTime(DateTime::Parse("2026-12-27 08:09:10.1234567"));
    EXPECT_EQ(LocalUserRepository::FirstOrNull()->ToInquiryString(),
              "uuid : abc-123\n最終ランク : 42\n最終ログイン時間 : 2026-12-27T08:09:10.1234567\n");
}

TEST_F(DeviceTables, LoginTimeIsWrittenInvariantAndReadUnderAnyCulture) {
    // The fraction begins with a zero, so a writer that drops padding would turn .0891234 into a
    // different time.
    auto stamp = DateTime::Parse("2026-03-04 05:06:07.0891234");
    for (const char* culture : {"ja-JP", "en-US", "de-DE", "fr-FR", ""}) {
        SCOPED_TRACE(culture);
        // The culture is in force for both the write and the read of this pass; the stored text
        // must come out the same under each of them.
        Vornex::CultureScope scope(culture);
        LocalUserRepository::SaveLoginTime(stamp);
        EXPECT_EQ(LocalUserRepository::FirstOrNull()->LoginTimeText(),
                  "2026-03-04T05:06:07.0891234");
        Restart<LocalUserRepository>();
        EXPECT_EQ(LocalUserRepository::LoginTime(), stamp);
    }
    // Texts that earlier builds wrote in the device culture's default form.
    struct Old {
        const char* culture;
        const char* text;
    };
    for (auto old : std::initializer_list<Old>{{"ja-JP", "2026/03/04 5:06:07"},
                                               {"de-DE", "2026.03.04 5:06:07"}}) {
        SCOPED_TRACE(old.text);
        Vornex::CultureScope scope(old.culture);
        // Both old forms have a one-digit hour and separators of their own, and must still give 4
        // March 2026, 05:06:07.
        EXPECT_EQ(LocalUserRepository::ParseLoginTime(old.text),
                  DateTime::Parse("2026/03/04 05:06:07"));
    }
    // Unreadable text gives no value instead of an exception, and so does a well-formed date that
    // does not exist, such as 30 February.
    for (const char* junk : {"", "yesterday", "13/45/2026 99:00", "2026-02-30T00:00:00"})
        EXPECT_EQ(LocalUserRepository::ParseLoginTime(junk), std::nullopt) << junk;
}

TEST_F(DeviceTables, LastCallRecordRefusesSecretsAndBuildsOnlyPlainUrls) {
    EXPECT_FALSE(LocalLastApiRepository::IsLastApiFailure());
    LocalLastApiRepository::Save("StartBattle", "param={\"a\":1}");
    // A saved call counts as failed until it is marked as successful, so a call cut short by a
    // shutdown still shows up at the next start.
    EXPECT_TRUE(LocalLastApiRepository::IsLastApiFailure());
    // Each refused name must leave the earlier StartBattle record in place, neither overwriting
    // nor clearing it.
    for (auto& secret : LocalLastApiRepository::NeverRecordedApis()) {
        LocalLastApiRepository::Save(secret, "param={\"password\":\"x\"}");
        EXPECT_EQ(LocalLastApiRepository::GetLastApi()->Api(), "StartBattle") << secret;
    }
    // The loop above takes its names from the list itself and would pass if one were dropped, so
    // these four are pinned by name.
    for (const char* name : {"IssueMigrationPass", "ExecuteMigration", "DrawGacha", "Login"})
        EXPECT_TRUE(LocalLastApiRepository::IsNeverRecorded(name)) << name;

    ApiManager::SetBaseUrl("http://127.0.0.1:8080/api/");
    // The address is the base, the call's name and the version numbers; the saved parameters do
    // not appear in it.
    EXPECT_EQ(LocalLastApiRepository::GetLastApi()->GetRequestUrl("http://127.0.0.1:8080/api/"),
              "http://127.0.0.1:8080/api/StartBattle?MajorVersion=1&MinorVersion=2&Revision=0");
    LocalLastApiRepository::SetSucessFlag();
    EXPECT_FALSE(LocalLastApiRepository::IsLastApiFailure());

    // The name becomes part of an address, so path steps, a full address, spaces, an empty name, a
    // query and a full-width letter that resembles an ASCII one must all throw.
    for (const char* bad :
         {"../admin", "http://evil.example/x", "Start Battle", "", "Api?x=1", "Ａpi"}) {
        LocalLastApiEntity row;
        row.SetData(bad, "");
        EXPECT_THROW(row.GetRequestUrl("http://127.0.0.1:8080/api/"), std::invalid_argument) << bad;
    }
}

TEST_F(DeviceTables, AStoredSecretCallFromAnOldFileIsClearedAndSettled) {
    auto row = std::make_shared<LocalLastApiEntity>();
    row->SetData("ExecuteMigration", "param={\"migrationPassword\":\"secret\"}");
    // Insert bypasses the refusal in Save, which is how the test gets such a row into a file at
    // all.
    LocalLastApiRepository::Insert(row);
    LocalLastApiRepository::SaveSync(true);
    LocalLastApiRepository::DeleteAll();
    LocalLastApiRepository::LoadSync(true);
    EXPECT_FALSE(LocalLastApiRepository::IsLastApiFailure());
    EXPECT_EQ(LocalLastApiRepository::GetLastApi()->Param(), "");
    // FileJson deciphers the file, so the search runs on plain text. It shows that loading also
    // rewrote the file and did not just blank the row in memory.
    EXPECT_EQ(FileJson<LocalLastApiRepository>().find("secret"), std::string::npos);
}

TEST_F(DeviceTables, SettingsKeepTheirFiltersAcrossARestartAndSendTheirEvents) {
    // Before any row exists, empty filters compare as equal and nothing fails.
    EXPECT_TRUE(LocalUserSettingReository::IsEqualFilter(UnitViewType::Weapon, {}, {}));
    LocalUserSettingReository::Initialize();
    LocalUserSettingReository::FirstOrNull()->SetField(Parse(R"({"enable":false})").AsDict());
    // Initialize must not add a second row next to a disabled one, so the count stays at 1. The
    // table is then emptied to go on with a fresh, enabled row.
    LocalUserSettingReository::Initialize();  // a row exists, even a disabled one
    EXPECT_EQ(LocalUserSettingReository::Count(), 1);
    LocalUserSettingReository::DeleteAll();
    LocalUserSettingReository::Initialize();

    LocalUserSettingReository::UpdateFilterAndSave(UnitViewType::Weapon, {2, 3}, {1}, true);
    LocalUserSettingReository::UpdateFilterAndSave(UnitViewType::FamiliarAndArticat, {4}, {},
                                                   false);
    Restart<LocalUserSettingReository>();
    auto row = LocalUserSettingReository::Current();
    EXPECT_EQ(row.GetRarityFilterTypeList(UnitViewType::Weapon), (std::vector<std::int32_t>{2, 3}));
    EXPECT_EQ(row.GetAttackStyleFilterList(UnitViewType::Weapon), (std::vector<std::int32_t>{1}));
    // The filter was saved under FamiliarAndArticat and is read here as Storage: the two views
    // share one rarity list, while the weapon list stays separate.
    EXPECT_EQ(row.GetRarityFilterTypeList(UnitViewType::Storage), (std::vector<std::int32_t>{4}));
    EXPECT_TRUE(row.GetInPartyPriority(UnitViewType::Weapon));  // kept by the familiar update
    EXPECT_FALSE(row.GetInPartyPriority(UnitViewType::FamiliarAndArticat));

    using L = std::vector<std::int32_t>;
    struct Case {
        L stored, given;
        bool equal;
    };
    // Order does not matter, and the comparison runs from the stored list to the given one. Stored
    // {2, 2} matches {2, 3} because each stored value is found there, whereas stored {2, 3} fails
    // against {2, 2} because 3 is missing.
    for (auto c : std::initializer_list<Case>{{{2, 3}, {3, 2}, true},
                                              {{2, 2}, {2, 3}, true},
                                              {{2, 3}, {2, 2}, false},
                                              {{}, {}, true}}) {
        LocalUserSettingReository::UpdateFilterAndSave(UnitViewType::Weapon, c.stored, {}, false);
        EXPECT_EQ(
            LocalUserSettingReository::IsEqualFilter(UnitViewType::Weapon, c.given, std::nullopt),
            c.equal);
    }

    LocalUserSettingReository::UpdateBgmVolumeAndSave(0.5f);
    LocalUserSettingReository::UpdateSeVolumeAndSave(0.333f);
    LocalUserSettingReository::UpdateZoomCameraAndSave(false);
    LocalUserSettingReository::UpdateCafeSalesLocalPushAndSave(true);
    auto& events = OfferwallHelper::SentEvents();
    // Exactly four events means that the filter updates before them sent none. It is an assertion
    // because the lines below index into the list.
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].name, CustomEventName::OtherSoundSetting);
    EXPECT_EQ(events[0].parameters, (std::vector<std::string>{"BGM"}));
    EXPECT_EQ(events[0].value, 50);
    // The volume 0.5 is sent as 50, but 0.333 is sent as 0; the row itself keeps 0.333, as the
    // check after the restart shows.
    EXPECT_EQ(events[1].value, 0);
    EXPECT_EQ(events[2].name, CustomEventName::OtherBattleSetting);
    EXPECT_EQ(events[2].parameters, (std::vector<std::string>{"カメラ演出", "OFF"}));
    EXPECT_EQ(events[2].value, 0);
    EXPECT_EQ(events[3].name, CustomEventName::OtherNotificationSetting);
    EXPECT_EQ(events[3].parameters, (std::vector<std::string>{"営業完了", "ON"}));
    EXPECT_EQ(events[3].category, CustomEventType::Other);
    Restart<LocalUserSettingReository>();
    EXPECT_FLOAT_EQ(LocalUserSettingReository::Current().SeVolume(), 0.333f);
    EXPECT_FALSE(LocalUserSettingReository::Current().IsEnabledZoomCamera());
}

TEST_F(DeviceTables, NoticeMarksKeepOnlyTheirReadFlagAndBattleSetupResets) {
    // The server's clock two years behind the device's: the marks follow the server.
    Vornex::ServerTime::Initialize("2024/05/10 12:00:00");
    const auto at = [](const char* text) { return DateTime::Parse(text); };
    // With the clock at noon on 10 May, notice 1 is in mid-run, notice 2 starts at 18:00 today and
    // notice 3 ended at 11:00 today.
    LocalUserNoticeRepository::SaveNotice(1, at("2024/05/01 00:00:00"), at("2024/05/20 00:00:00"));
    LocalUserNoticeRepository::SaveNotice(2, at("2024/05/10 18:00:00"), at("2024/05/30 00:00:00"));
    LocalUserNoticeRepository::SaveNotice(3, at("2024/05/01 00:00:00"), at("2024/05/10 11:00:00"));
    EXPECT_TRUE(LocalUserNoticeRepository::FindById(1)->InEffect());
    // By the date: one starting later today waits for tomorrow; one ending this morning keeps
    // its mark until the day ends.
    EXPECT_FALSE(LocalUserNoticeRepository::FindById(2)->InEffect());
    EXPECT_TRUE(LocalUserNoticeRepository::FindById(2)->InEffectAt(at("2024/05/11 00:00:00")));
    EXPECT_TRUE(LocalUserNoticeRepository::FindById(3)->InEffect());
    EXPECT_TRUE(LocalUserNoticeRepository::FindById(3)->InEffectAt(at("2024/05/10 23:59:59")));
    EXPECT_FALSE(LocalUserNoticeRepository::FindById(3)->InEffectAt(at("2024/05/11 00:00:00")));
    // The last day counts in full: an end of 20 May 00:00 still holds at 23:59:59 that day.
    EXPECT_TRUE(LocalUserNoticeRepository::FindById(1)->InEffectAt(at("2024/05/20 23:59:59")));
    EXPECT_FALSE(LocalUserNoticeRepository::FindById(1)->InEffectAt(at("2024/04/30 23:59:59")));
    EXPECT_TRUE(LocalUserNoticeRepository::HasNewBatch());
    LocalUserNoticeRepository::SetRead(1);
    EXPECT_TRUE(LocalUserNoticeRepository::HasNewBatch());  // the one ending today
    LocalUserNoticeRepository::SetRead(3);
    // Notice 2 is still unread, but it is not in effect yet, so it does not light the badge.
    EXPECT_FALSE(LocalUserNoticeRepository::HasNewBatch());
    LocalUserNoticeRepository::SetRead(77);  // unknown: nothing
    Restart<LocalUserNoticeRepository>();
    EXPECT_TRUE(LocalUserNoticeRepository::FindById(1)->IsRead());
    EXPECT_FALSE(LocalUserNoticeRepository::FindById(2)->IsRead());
    // The exact text shows that the dates never reach the file, so they have to come from
    // SaveNotice again after a restart. It also shows that marking 77 added no row.
    EXPECT_EQ(
        FileJson<LocalUserNoticeRepository>(),
        R"({"data":[{"id":1,"isRead":true},{"id":2,"isRead":false},{"id":3,"isRead":true}]})");

    // Stores values unlike the defaults, so the checks below can tell that Initialize put stage
    // and team back to 1 and both amulet switches back on.
    LocalBattleRepository::SaveStartBattleInfomation(40, 3, true, false, true, false);
    LocalBattleRepository::Initialize();
    Restart<LocalBattleRepository>();
    auto battle = LocalBattleRepository::FirstOrNull();
    EXPECT_EQ(battle->StageId(), 1);
    EXPECT_EQ(battle->TeamNumber(), 1);
    EXPECT_TRUE(battle->EnableAmuletAutoFamiliar());
    EXPECT_TRUE(battle->EnableAmuletExperience());
}

TEST_F(DeviceTables, ABeaconRecordJoinsItsMasterBeacon) {
    MasterBeaconRepository::Insert(*Parse(R"({"id":3,"name":"gate"})").AsDict());
    LocalUserBeaconReceiveEntity known;
    known.SetMasterBeaconId(3);
    LocalUserBeaconReceiveEntity unknown;
    unknown.SetMasterBeaconId(4);
    // Stops the test before the name is read through a null pointer. An id without a master row,
    // like 4, gives null and does not throw.
    ASSERT_NE(known.MasterBeacon(), nullptr);
    EXPECT_EQ(known.MasterBeacon()->Name(), "gate");
    EXPECT_EQ(unknown.MasterBeacon(), nullptr);
}

}  // namespace
}  // namespace tables_test
