// The offerwall bridge on its own: the seven event forms as the SDK receives them, the user
// and cohort values, the story progress, and the counted-action senders on missing rows.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/json/Json.h"
#include "engine/sdk/Sdk.h"
#include "game/bridges/OfferwallHelper.h"
#include "game/bridges/OfferwallUtility.h"
#include "game/data/master/MasterCafeStaffSalesPlaceRepository.h"
#include "game/data/master/MasterChapterRepository.h"
#include "game/data/master/MasterCharacterRepository.h"
#include "game/data/master/MasterStageRepository.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/data/user/UserCharacterRepository.h"
#include "game/data/user/UserStageRepository.h"
#include "game/scenario/ScenarioGameHost.h"
#include "tests/game/bridges/BridgeFixture.h"
#include "tests/support/TestRuntime.h"

namespace bridges_test {
namespace {

using namespace Tarvik;

// Calls the offerwall helpers directly, without screens or servers, and compares the calls that
// reach the recording SDK. The senders look up names and values in the static repositories, so
// each test inserts just the rows it needs and a missing row is a case of its own. Tests that loop
// over cases clear the recorder, and where needed the tables, so that one case does not leak into
// the next. At the end a throwing SDK takes the recorder's place and only the helper's own list of
// events is left to check.
class OfferwallBridge : public ::testing::Test {
protected:
    OfferwallBridge() { engine::Sdk::ResetToRecording(); }
    // The extra text goes inside the object after the last field, so it must start with a comma.
    // The row is inserted without deleting an older one; callers that loop empty the table first.
    static void Account(const std::string& extra = "") {
        UserBasicInfoRepository::Insert(
            *engine::Json::Parse(
                 R"({"id": 1, "userId": 100001, "rank": 12, "gameState": 1, "totalLogin": 42)" +
                 extra + "}")
                 .AsDict());
    }
    static std::vector<engine::SdkCall> Calls(const std::string& method) {
        return Offerwall().CallsOf(method);
    }
    tarvik_test::TestRuntime rt;
};

TEST_F(OfferwallBridge, TheSevenFormsReachTheSdkWithLabelsAndEmptyUnusedSlots) {
    using T = CustomEventType;
    using N = CustomEventName;
    // The form without a category sends an empty first slot.
    OfferwallHelper::SetTrackEvent(N::GachaSkipCount, 7);
    OfferwallHelper::SetTrackEvent(T::Gacha, N::GachaSkipCount, 8);
    OfferwallHelper::SetTrackEvent(T::Home, N::HomeBannerTapCount, "p", 9);
    OfferwallHelper::SetTrackEvent(T::Quest, N::QuestPlotButtonTapCount, "a", "b", 10);
    // From here on the numbers belong to named values: 11 travels beside "x" in the first pair and
    // the plain value slot stays 0.
    OfferwallHelper::SetTrackEvent(T::Album, N::AlbumWatchCount, "a", "b", "x", 11);
    OfferwallHelper::SetTrackEvent(T::Album, N::AlbumWatchCount, "a", "b", "x", 11, "y", 12);
    OfferwallHelper::SetTrackEvent(T::Album, N::AlbumWatchCount, "a", "b", "x", 11, "y", 12, "z",
                                   -13);
    // Values outside the tables travel with the empty label.
    OfferwallHelper::SetTrackEvent(static_cast<T>(15), static_cast<N>(50), "q", 0);
    // Each row reads category, event name, two parameters, the plain value and then three pairs of
    // name and number. An unused text is empty and an unused number is "0".
    const std::vector<std::vector<std::string>> expected = {
        {"", "演出スキップ回数", "", "", "7", "", "0", "", "0", "", "0"},
        {"ガチャ", "演出スキップ回数", "", "", "8", "", "0", "", "0", "", "0"},
        {"ホーム", "ホームバナータップ回数", "p", "", "9", "", "0", "", "0", "", "0"},
        {"クエスト", "あらすじボタンタップ回数", "a", "b", "10", "", "0", "", "0", "", "0"},
        {"図鑑", "図鑑の閲覧状況", "a", "b", "0", "x", "11", "", "0", "", "0"},
        {"図鑑", "図鑑の閲覧状況", "a", "b", "0", "x", "11", "y", "12", "", "0"},
        {"図鑑", "図鑑の閲覧状況", "a", "b", "0", "x", "11", "y", "12", "z", "-13"},
        {"", "", "q", "", "0", "", "0", "", "0", "", "0"},
    };
    auto calls = Calls("TrackEvent");
    // The sizes must match before the loop, which indexes both lists with the same counter.
    ASSERT_EQ(calls.size(), expected.size());
    for (std::size_t i = 0; i < calls.size(); ++i) EXPECT_EQ(calls[i].args, expected[i]) << i;
    // The runtime's own record keeps the enumerations for the game's tests.
    ASSERT_EQ(OfferwallHelper::SentEvents().size(), expected.size());
    // A missing category is kept as a flag here, while the SDK only sees an empty label.
    EXPECT_FALSE(OfferwallHelper::SentEvents()[0].hasCategory);
    EXPECT_EQ(OfferwallHelper::SentEvents()[6].namedValues.size(), 3u);
}

TEST_F(OfferwallBridge, StartUpPurchaseAndTheAccountValues) {
    OfferwallHelper::Initialize();
    OfferwallHelper::SetTrackPurchase("gem_pack_480", 480.0);
    // The whole list is compared, so order counts and no further call may slip in. The price goes
    // out in yen and the recorder writes it with six decimals.
    EXPECT_EQ(Offerwall().Calls(), (std::vector<engine::SdkCall>{
                                       {"SetDebugMode", {"false"}},
                                       {"SetAppDataVersion", {"Ver:1.2.0"}},
                                       {"TrackPurchase", {"gem_pack_480", "JPY", "480.000000"}}}));

    // Without an account row none of them says anything.
    Offerwall().Clear();
    OfferwallHelper::SetUserId();
    OfferwallHelper::SetUserLevel();
    OfferwallHelper::SetGender();
    OfferwallHelper::SetUserAge();
    OfferwallUtility::SetTotalLoginEvent();
    EXPECT_TRUE(Offerwall().Calls().empty());

    // The rows below come from this account: the id as text, rank 12 as the level, sex 1 in cohort
    // 2 and age group 2 in cohort 3.
    Account(R"(, "sex": 1, "ageGroup": 2)");
    OfferwallHelper::SetUserId();
    OfferwallHelper::SetUserLevel();
    OfferwallHelper::SetGender();
    OfferwallHelper::SetUserAge();
    EXPECT_EQ(Offerwall().Calls(),
              (std::vector<engine::SdkCall>{{"SetUserId", {"100001"}},
                                            {"SetUserLevel", {"12"}},
                                            {"SetCohort", {"2", "男性"}},
                                            {"SetCohort", {"3", "16歳以上19以下"}}}));
}

TEST_F(OfferwallBridge, GenderAndAgeTexts) {
    struct Case {
        int value;
        const char* text;
    };
    // Only 1 and 2 have texts of their own. The value 3 and everything outside the range, such as
    // 0, -1 or 99, reads as twenty or older.
    for (Case c : {Case{1, "15歳以下"}, Case{2, "16歳以上19以下"}, Case{3, "20歳以上"},
                   Case{0, "20歳以上"}, Case{-1, "20歳以上"}, Case{99, "20歳以上"}})
        EXPECT_EQ(OfferwallHelper::GetAgeString(c.value), c.text) << c.value;
    // Any value but 1 gives the second text, so an unset sex of 0 is sent like a 2.
    for (Case c : {Case{1, "男性"}, Case{2, "女性"}, Case{0, "女性"}}) {
        UserBasicInfoRepository::DeleteAll();
        Account(R"(, "sex": )" + std::to_string(c.value));
        Offerwall().Clear();
        OfferwallHelper::SetGender();
        // With at(), a sender that stays silent fails the test with an exception instead of
        // reading past the end.
        EXPECT_EQ(Calls("SetCohort").at(0).args, (std::vector<std::string>{"2", c.text}))
            << c.value;
    }
}

TEST_F(OfferwallBridge, StoryProgressTakesTheFurthestClearedMilestone) {
    struct Case {
        const char* name;
        int gameState;
        std::vector<std::pair<std::int64_t, bool>> stages;  // stage id, cleared
        const char* text;
    };
    // The latest cleared milestone decides, whatever the order of the rows: 100130 listed before
    // 100114 still gives the end of chapter one. Cleared stages that are no milestone, such as
    // 100001, give the empty text. The tutorial states 104 and 108 override even a cleared last
    // chapter.
    const Case cases[] = {
        {"stages but no milestone cleared", 1, {{100104, false}, {100001, true}}, ""},
        {"the first milestone", 1, {{100104, true}}, "1章1話 〜 4話"},
        {"a later one wins over an uncleared earlier",
         1,
         {{100104, false}, {100109, true}},
         "1章5話 〜 9話"},
        {"the last chapter without any earlier record", 1, {{100330, true}}, "3章クリア"},
        {"both ends cleared", 1, {{100104, true}, {100230, true}}, "2章クリア"},
        {"chapter one's end", 1, {{100130, true}, {100114, true}}, "1章15話 〜 1章クリア"},
        {"in the tutorial", 104, {{100330, true}}, "チュートリアル中"},
        {"the tutorial's last state", 108, {{100104, true}}, "チュートリアル中"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both tables are emptied, since the rows of the previous case would otherwise count as
        // progress in this one.
        UserBasicInfoRepository::DeleteAll();
        UserStageRepository::DeleteAll();
        // The account text already holds a gameState of 1, so the key occurs twice and the cases
        // with 104 and 108 rely on the later value being the one that is read.
        Account(R"(, "gameState": )" + std::to_string(c.gameState));
        int id = 1;
        for (auto [stageId, cleared] : c.stages)
            UserStageRepository::Insert(
                engine::JsonDict{{"id", id++}, {"stageId", stageId}, {"isCleared", cleared}});
        Offerwall().Clear();
        OfferwallHelper::SetUserStage();
        EXPECT_EQ(Calls("SetCohort"), (std::vector<engine::SdkCall>{{"SetCohort", {"1", c.text}}}));
    }
    // No stage row at all: no cohort; no account row: the empty text.
    UserStageRepository::DeleteAll();
    Offerwall().Clear();
    OfferwallHelper::SetUserStage();
    // Stage rows without a milestone still send an empty cohort, as in the first case above, but
    // no stage rows at all send nothing.
    EXPECT_TRUE(Offerwall().Calls().empty());
    UserBasicInfoRepository::DeleteAll();
    UserStageRepository::Insert(
        engine::JsonDict{{"id", 1}, {"stageId", 100330}, {"isCleared", true}});
    // The text is read directly here: even a cleared last chapter gives nothing while the account
    // is missing.
    EXPECT_EQ(OfferwallHelper::GetStageLevelValue(), "");
}

TEST_F(OfferwallBridge, CountedSendersSayNothingWithoutTheirRows) {
    // The only chapter is 1, so stage 102 is found but its chapter 9 is not; the stage's row needs
    // both.
    MasterChapterRepository::Insert(engine::JsonDict{{"id", 1}, {"name", "第一章"}});
    // Stage 102 names a chapter that is missing.
    MasterStageRepository::Insert(
        engine::JsonDict{{"id", 102}, {"name", "迷い道"}, {"chapterId", 9}});
    // No table holds the id 404, so each sender fails at its first lookup. The last entry works
    // because this test inserts no account.
    const std::pair<const char*, std::function<void()>> silent[] = {
        {"shop offer", [] { OfferwallUtility::SetShopBuyCountEvent(404); }},
        {"player ability", [] { OfferwallUtility::SetStrengthenPlayerAbilityCountEvent(404); }},
        {"stage", [] { OfferwallUtility::SetQuestBattleStartCountEvent(404); }},
        {"stage without chapter", [] { OfferwallUtility::SetBattleClearCountEvent(102); }},
        {"continue", [] { OfferwallUtility::SetBattleContinueCountEvent(404); }},
        {"strengthen, empty list", [] { OfferwallUtility::SetStrengthenEvent({}); }},
        {"strengthen, no group", [] { OfferwallUtility::SetStrengthenEvent({404}); }},
        {"forge", [] { OfferwallUtility::SetForgeEvent(404); }},
        {"sales place", [] { OfferwallUtility::SetCafeSalesCountEvent(404); }},
        {"cancelled place", [] { OfferwallUtility::SetCafeSalseCancelCountEvent(nullptr); }},
        {"gacha", [] { OfferwallUtility::SetDrawGachaCountEvent(404); }},
        {"favourite", [] { OfferwallUtility::SetFavoriteCharacterEvent(404); }},
        {"symbol", [] { OfferwallUtility::SetSymbolEvent(404); }},
        {"total login", [] { OfferwallUtility::SetTotalLoginEvent(); }},
    };
    for (const auto& [name, send] : silent) {
        SCOPED_TRACE(name);
        send();
        // Nothing is cleared between the senders, so once one of them speaks the later ones fail
        // too; the first trace reported names the culprit.
        EXPECT_TRUE(Offerwall().Calls().empty());
    }
}

TEST_F(OfferwallBridge, StrengtheningStopsAtTheFirstCharacterWithoutAGroup) {
    MasterCharacterRepository::Insert(
        engine::JsonDict{{"id", 1001}, {"name", "天羽々斬"}, {"typeId", 1}});
    MasterCharacterRepository::Insert(
        engine::JsonDict{{"id", 1002}, {"name", "管狐"}, {"typeId", 2}});
    // The event's name is reached in two steps: user character 11 leads to its group, and the
    // group's character 1001 to the master row with the name.
    UserCharacterGroupRepository::Insert(
        engine::JsonDict{{"id", 21}, {"userCharacterId", 11}, {"characterId", 1001}});
    UserCharacterGroupRepository::Insert(
        engine::JsonDict{{"id", 22}, {"userCharacterId", 12}, {"characterId", 1002}});
    // A group whose master character is gone stops the walk too.
    UserCharacterGroupRepository::Insert(
        engine::JsonDict{{"id", 23}, {"userCharacterId", 13}, {"characterId", 4040}});
    // User character 11 is sent, 99 has no group and ends the walk, so 12 is not reached.
    OfferwallUtility::SetStrengthenEvent({11, 99, 12});
    // User character 12 is sent, 13 has a group but its character 4040 has no master row, so 11 is
    // not reached.
    OfferwallUtility::SetStrengthenEvent({12, 13, 11});
    auto calls = Calls("TrackEvent");
    // One row from each list. Skipping the bad entry instead of stopping would give four.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].args, EventArgs("編成", "強化実行回数", "天羽々斬", "", 0));
    EXPECT_EQ(calls[1].args, EventArgs("編成", "強化実行回数", "管狐", "", 0));
}

TEST_F(OfferwallBridge, ShorteningHoursByType) {
    struct Case {
        int type;
        const char* text;
    };
    // The argument is a type and not a number of hours: 1, 2 and 3 stand for one, three and six
    // hours.
    for (Case c : {Case{1, "1時間"}, Case{2, "3時間"}, Case{3, "6時間"}}) {
        // Needed so that the first recorded call below is the one of this type.
        Offerwall().Clear();
        OfferwallUtility::SetCafeSalesShortenCountEvent(c.type);
        EXPECT_EQ(Calls("TrackEvent").at(0).args,
                  EventArgs("カフェ", "営業短縮利用回数", c.text, "", 0));
    }
}

// The scenario engine reports its backlog and its confirmed skip through the game's host.
TEST_F(OfferwallBridge, TheScenarioRowsGoThroughTheGameHost) {
    ScenarioGameHost host;
    Vornex::Scenario::AdvScenarioInfo scenario;
    scenario.id = 1203;
    scenario.name = "月夜の約束";
    host.TrackEvent(Vornex::Scenario::AdvTrackedEvent::SkipConfirmed, scenario);
    host.TrackEvent(Vornex::Scenario::AdvTrackedEvent::BackLogOpened, scenario);
    auto calls = Calls("TrackEvent");
    ASSERT_EQ(calls.size(), 2u);
    // The second parameter is the name with the id appended, 月夜の約束 and 1203, which keeps scenarios
    // of the same name apart.
    EXPECT_EQ(calls[0].args,
              EventArgs("シナリオ", "スキップ回数", "月夜の約束", "月夜の約束1203", 0));
    EXPECT_EQ(calls[1].args,
              EventArgs("シナリオ", "ログタップ回数", "月夜の約束", "月夜の約束1203", 0));
}

// An SDK that fails every call.
class ThrowingOfferwall : public engine::OfferwallSdk {
    void SetDebugMode(bool) override { Fail(); }
    void SetAppDataVersion(const std::string&) override { Fail(); }
    void SetUserId(const std::string&) override { Fail(); }
    void SetUserLevel(std::int64_t) override { Fail(); }
    void SetCohort(int, const std::string&) override { Fail(); }
    void TrackPurchase(const std::string&, const std::string&, double) override { Fail(); }
    void TrackEvent(const std::string&, const std::string&, const std::string&, const std::string&,
                    std::int64_t, const engine::NamedValue&, const engine::NamedValue&,
                    const engine::NamedValue&) override {
        Fail();
    }
    // Shared by all the overrides, so each call fails with the same exception.
    static void Fail() { throw std::runtime_error("service unreachable"); }
};

TEST_F(OfferwallBridge, AFailingSdkNeverReachesTheGame) {
    engine::Sdk::SetOfferwall(std::make_unique<ThrowingOfferwall>());
    // Without this row the account senders would return before touching the SDK, and the test
    // would prove nothing about them.
    Account();
    EXPECT_NO_THROW({
        OfferwallHelper::Initialize();
        OfferwallHelper::SetUserId();
        OfferwallHelper::SetUserLevel();
        OfferwallHelper::SetTrackPurchase("gem", 120.0);
        OfferwallUtility::SetTotalLoginEvent();
    });
    // The event is in the helper's own list although the SDK threw. Only the total login is an
    // event; the purchase and the account values leave no entry.
    ASSERT_EQ(OfferwallHelper::SentEvents().size(), 1u);
    // The 42 is the totalLogin of the account row.
    EXPECT_EQ(OfferwallHelper::SentEvents()[0].value, 42);
}

}  // namespace
}  // namespace bridges_test
