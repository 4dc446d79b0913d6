// A returning player's arrival over the fake servers: the login bonus boards, Home's login
// bonus dialog, the notices and the home help, in that order, and the nine buttons after them.
#include <gtest/gtest.h>

#include "game/data/local/LocalUserRepository.h"
#include "game/data/local/TempTables.h"
#include "game/data/master/MasterGameConstantRepository.h"
#include "game/data/master/MasterItemShopRepository.h"
#include "game/loginbonus/LoginBonusPresenter.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"
#include "tests/game/home/HomeFixture.h"

namespace {

using Tarvik::LevelState;
using Tarvik::LoginBonusPresenter;

class Arrival : public home_test::HomeFixture {
protected:
    LoginBonusPresenter* Board() const {
        auto* front = Vornex::LevelManager::ForefrontLevel();
        return front && client->CurrentScreen() == "LoginBonus"
                   ? front->FindPresenter<LoginBonusPresenter>()
                   : nullptr;
    }
    bool BoardReady() {
        return client->RunUntil(
            [this] {
                return Board() && !Vornex::LevelManager::IsTransitioningLevel() &&
                       Vornex::LevelManager::GetActiveEventSystem();
            },
            kPatientFrames);
    }
    // Rows the login grants: a limited board on day 3, and below and above it the bonuses
    // Home sums up.
    static void GrantBonuses(engine::JsonDict& world) {
        auto& tables = *world.At("tables").AsDict();
        tables.Set("userLoginBonus", engine::Json::Parse(R"([
            {"id": 10, "loginBonusId": 2, "position": 5},
            {"id": 11, "loginBonusId": 4, "position": 3},
            {"id": 9, "loginBonusId": 1, "position": 2}])"));
        FreshNotices(world);
    }
};

TEST_F(Arrival, BoardThenBonusDialogThenNoticesThenHelpThenHomeWithItsButtons) {
    InsertLoginBonusMasters();
    LogInTo("LoginBonus", &GrantBonuses, /*helpRead=*/false);
    ASSERT_TRUE(BoardReady());
    // The greatest id first: the limited bonus (11); the cumulative one (10) stays for Home.
    auto* board = Board();
    ASSERT_NE(board->TempLoginBonus(), nullptr);
    EXPECT_EQ(board->TempLoginBonus()->Id(), 11);
    ASSERT_EQ(board->Cells().size(), 7u);
    EXPECT_EQ(board->Cells()[0]->PlayedState(), "Get_After");
    EXPECT_EQ(board->Cells()[1]->PlayedState(), "Get_After");
    EXPECT_EQ(board->Cells()[2]->PlayedState(), "");
    EXPECT_EQ(board->Cells()[3]->PlayedState(), "");

    TapIn("LoginBonus", "screenButton");
    // A second tap during the animation reaches nothing: the board's tap task ran once.
    client->StepFrames(3);
    TapIn("LoginBonus", "screenButton");
    Answer(LoginBonusPresenter::kDialogTitle,
           LoginBonusPresenter::RewardMessage("春の限定ログイン", 3, "霊符3", 30));

    // Home: the rows the boards left are summed up in one dialog, then the unread notices.
    ASSERT_TRUE(client->RunUntil([this] { return Home() && client->TopDialog(); }, kPatientFrames));
    EXPECT_FALSE(Home()->ButtonsArmed());
    Answer("確 認", Tarvik::TempLoginBonusRepository::GetDialogMessage());
    ASSERT_TRUE(RunUntilScreen("Notice"));
    EXPECT_FALSE(Tarvik::TempLoginBonusRepository::IsNotEmpty());
    TapIn("Notice", "closeButton");
    // The home help was never read: it follows the notices.
    ASSERT_TRUE(RunUntilScreen("TutorialFastPopup"));
    EXPECT_TRUE(Tarvik::LocalUserRepository::IsReadHelpByGameExplanationType(
        Tarvik::GameExplanationType::Home));
    TapIn("TutorialFastPopup", "closeButton");
    ASSERT_TRUE(HomeSettled());
    EXPECT_EQ(client->SubLevelCount(), 0);
}

TEST_F(Arrival, WithoutBonusRowsUnreadNoticesShowOnlyAsTheBadge) {
    LogInTo("Home", &FreshNotices, /*helpRead=*/false);
    ASSERT_TRUE(HomeSettled());
    EXPECT_EQ(client->SubLevelCount(), 0);
    ASSERT_TRUE(Home()->newsButch);
    EXPECT_TRUE(Home()->newsButch->ActiveSelf());
}

TEST_F(Arrival, WithNothingUnreadTheHelpOpensDirectlyAndHomeEndsWithInputOn) {
    LogInTo("TutorialFastPopup", &NoNews, /*helpRead=*/false);
    TapIn("TutorialFastPopup", "closeButton");
    ASSERT_TRUE(HomeSettled());
    EXPECT_FALSE(Home()->newsButch->ActiveSelf());
}

TEST_F(Arrival, BonusRowsWithoutMasterRowsStillEndOnHome) {
    // A login bonus the master tables do not know: no board, Home's dialog, then Home.
    LogInTo("Home", [](engine::JsonDict& world) {
        NoNews(world);
        world.At("tables").AsDict()->Set(
            "userLoginBonus",
            engine::Json::Parse(R"([{"id": 5, "loginBonusId": 777, "position": 1}])"));
    });
    Answer("確 認", "");
    ASSERT_TRUE(HomeSettled());
}

TEST_F(Arrival, EveryButtonReachesItsLevelOrLeavesHomeUsable) {
    LogInToHome();
    ASSERT_TRUE(HomeSettled());
    struct Case {
        const char* button;
        LevelState level;
        bool sub;
    };
    const Case cases[] = {{"questButton", LevelState::Quest, false},
                          {"unitButton", LevelState::Unit, false},
                          {"cafeButton", LevelState::Cafe, false},
                          {"newsButton", LevelState::Notice, true},
                          {"storageButton", LevelState::Storage, false},
                          {"missionButton", LevelState::HomeMission, false},
                          {"presentBoxButton", LevelState::HomePresentbox, false},
                          {"playerInfoButton", LevelState::UserInfo, false},
                          {"gachaButton", LevelState::Gacha, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        const std::string name(Tarvik::ToString(c.level));
        TapIn("Home", c.button);
        if (!Tarvik::LevelConfigFor(c.level)) {
            // A screen not built yet: Home stays, its input on.
            client->StepFrames(30);
            ASSERT_TRUE(HomeSettled());
            continue;
        }
        ASSERT_TRUE(RunUntilScreen(name));
        EXPECT_EQ(client->SubLevelCount(), c.sub ? 1 : 0);
        EXPECT_EQ(client->LevelCount(), c.sub ? 1 : 2);
        if (c.sub)
            Vornex::LevelManager::PopSubLevel();
        else
            Vornex::LevelManager::PopLevel(true);
        ASSERT_TRUE(HomeSettled());
    }
}

TEST_F(Arrival, DeveloperButtonsDoNotExistInAProductBuild) {
    LogInToHome();
    ASSERT_TRUE(HomeSettled());
    ASSERT_FALSE(Tarvik::HomePresenter::DeveloperButtonsEnabled());
    auto* home = Home();
    EXPECT_FALSE(home->receiveButton);
    EXPECT_FALSE(home->testButton);
    EXPECT_FALSE(home->urlScemeButton);
    for (engine::Node* node : home->GetNode()->Descendants(true))
        for (const char* name : {"ReceiveButton", "TestButton", "TobbleButton"})
            EXPECT_NE(node->Name(), name);
}

// The account stands at rank 12. Five parties open at 10 and a rank-shop item at 11.
class RankUp : public Arrival {
protected:
    void ArriveAfterRank(std::int32_t lastRank) {
        Tarvik::MasterGameConstantRepository::Insert(engine::JsonDict{
            {"id", 2501}, {"key", "UserRankRequiredFor5Parties"}, {"value", "10"}});
        Tarvik::MasterItemShopRepository::Insert(*engine::Json::Parse(R"({"id": 2501,
            "categoryId": 3, "groupId": 1, "name": "段位の札", "price": 10,
            "purchaseQuantityLimitCount": 1, "startDate": "2024/01/01 00:00:00",
            "endDate": "2099/01/01 00:00:00", "requiredUserRank": 11, "enable": true})")
                                                      .AsDict());
        StartServer();
        Vornex::PathManager::Initialize();
        Tarvik::LocalUserRepository::SaveUUId(server->FixtureUuid());
        Tarvik::LocalUserRepository::SaveAgreedTerms(true);
        Tarvik::LocalUserRepository::SaveLastRank(lastRank);
        Boot();
        if (HasFatalFailure()) return;
        TapStart();
        ASSERT_TRUE(RunUntilScreen("Home"));
    }
};

TEST_F(RankUp, BothUnlocksShareOneDialogOnceAndTheRankIsSaved) {
    ArriveAfterRank(5);
    Answer("確 認", std::string(Tarvik::HomePresenter::kPartyAddedLine) + "\n\n\n" +
                        Tarvik::HomePresenter::kRankShopAddedLine + "\n");
    EXPECT_EQ(Tarvik::LocalUserRepository::LastRank(), 12);
    ASSERT_TRUE(HomeSettled());
    // Back on Home from a screen above it: nothing new to tell.
    Vornex::LevelManager::PushLevel(Tarvik::LevelConfigFor(LevelState::Shop), true);
    ASSERT_TRUE(RunUntilScreen("Shop"));
    Vornex::LevelManager::PopLevel(true);
    ASSERT_TRUE(HomeSettled());
    client->StepFrames(30);
    EXPECT_FALSE(client->AnyDialogOnScreen());
}

TEST_F(RankUp, ARankUpThatUnlocksNothingSaysNothingAndKeepsTheSavedRank) {
    ArriveAfterRank(11);  // past both thresholds already
    ASSERT_TRUE(HomeSettled());
    client->StepFrames(30);
    EXPECT_FALSE(client->AnyDialogOnScreen());
    EXPECT_EQ(Tarvik::LocalUserRepository::LastRank(), 11);
}

}  // namespace
