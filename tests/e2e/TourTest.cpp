// The first session's tour end to end: the route from Home over real HTTP on the virtual
// clock, the player's tables checked against the server after each step, nothing left
// pending at its end; the route through lost and refused replies.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>

#include "app/TourModeSteps.h"
#include "app/TourTutorialSteps.h"
#include "game/data/local/LocalLastApiRepository.h"
#include "game/data/local/LocalUserRepository.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/data/user/UserMissionRepository.h"
#include "game/data/user/UserPresentBoxRepository.h"
#include "tests/e2e/TourFixture.h"

namespace {

using tour_test::TourFixture;

class Tour : public TourFixture {};

// The route up to and with the step after `step`: a call of `step` answered late is applied
// there, and the step after shows the route going on; the rest of the route adds nothing.
tarvik_app::TourRoute RouteThroughStepAfter(const std::string& step) {
    auto route = tarvik_app::FirstSessionRoute();
    auto it = std::find_if(route.begin(), route.end(),
                           [&](const tarvik_app::TourStep& s) { return s.name == step; });
    EXPECT_NE(it, route.end()) << "no step " << step;
    if (it != route.end() && std::next(it) != route.end())
        route.erase(std::next(it, 2), route.end());
    return route;
}

bool Reached(const std::vector<std::string>& screens, const std::string& screen) {
    return std::find(screens.begin(), screens.end(), screen) != screens.end();
}

TEST_F(Tour, TheFirstSessionsRouteEndsOnHomeWithTheTablesAsTheServerHoldsThem) {
    ReachHome(false);
    if (HasFatalFailure()) return;
    const std::size_t callsBefore = server->Calls().size();
    const std::int64_t staminaBefore = ServerStamina();
    const std::int64_t paidBefore = ServerItem(90102);
    const std::size_t collectionBefore = ServerRows("userStorage").size();
    ASSERT_TRUE(PlayTour(tarvik_app::FirstSessionRoute()))
        << runner->Failure() << "\nscreens: " << testing::PrintToString(runner->ScreensReached());
    const auto route = tarvik_app::FirstSessionRoute();
    EXPECT_EQ(stepsChecked.size(), route.size());
    EXPECT_EQ(runner->StepsPassedBy(), std::vector<std::string>{});
    for (const char* screen : {"TutorialBase",
                               "TutorialUser",
                               "Home",
                               "Quest",
                               "Battle",
                               "BattleResult",
                               "Unit",
                               "UnitSelectCharacter",
                               "Gacha",
                               "GachaResultTop",
                               "CommonGem",
                               "Shop",
                               "HomePresentbox",
                               "ScenarioFirstTime",
                               "HomeMission",
                               "Cafe",
                               "CafeSalesTop",
                               "CafeSalesResult",
                               "CafeSalesLevelUpPopup",
                               "CafeSalesWorking",
                               "CafeSalesDressUp",
                               "CafeAbility",
                               "AlbumUnitChrList",
                               "AlbumDetailCharacter_Unit",
                               "AlbumPreview",
                               "AlbumStorySelect",
                               "UserInfo",
                               "UserInfoSymbol",
                               "UserInfoBirthDay",
                               "OtherSoundPop",
                               "OtherWebView",
                               "OtherMigration02Pop",
                               "ArenaHome"})
        EXPECT_TRUE(Reached(runner->ScreensReached(), screen)) << screen;
    EXPECT_EQ(client->CurrentScreen(), "Home");
    // The tutorial's calls, to its last progress post; then the route's from Home.
    auto calls = server->Calls();
    std::size_t home = callsBefore;
    for (std::size_t i = callsBefore; i < calls.size(); ++i)
        if (calls[i].api == "ProgressTutorial") home = i + 1;
    std::vector<std::string> tutorialApis;
    for (std::size_t i = callsBefore; i < home; ++i)
        if (calls[i].api != "Login" && calls[i].api != "GetNoticeList")
            tutorialApis.push_back(calls[i].api);
    // Each stage posts its progress; the draw, both battles, the birthday, gender and name.
    EXPECT_EQ(
        tutorialApis,
        (std::vector<std::string>{
            "ProgressTutorial", "DrawGacha", "ProgressTutorial", "ProgressTutorial", "StartBattle",
            "GetBattleResult", "ProgressTutorial", "ProgressTutorial", "StartBattle",
            "GetBattleResult", "ProgressTutorial", "ProgressTutorial", "SetProfileBirthday",
            "ProgressTutorial", "SetProfileSex", "ChangeName", "ProgressTutorial"}));
    EXPECT_FALSE(calls.back().api.empty());
    auto after = [&](const std::string& api) {
        std::vector<tarvik_test::FakeGameServer::Call> found;
        for (std::size_t i = home; i < calls.size(); ++i)
            if (calls[i].api == api) found.push_back(calls[i]);
        return found;
    };
    // What the route did, as the server holds it.
    // The first stage won, the second retired and lost, the first won again.
    std::vector<std::int64_t> started;
    for (const auto& call : after("StartBattle"))
        started.push_back(call.Data().Find("StageId")->AsInteger());
    ASSERT_EQ(started.size(), 4u);
    EXPECT_EQ(started[0], 101);
    EXPECT_GT(started[1], 101);
    EXPECT_EQ(started[2], started[1]);
    EXPECT_EQ(started[3], 101);
    ASSERT_EQ(after("RetireBattle").size(), 2u);
    for (const auto& call : after("RetireBattle"))
        EXPECT_EQ(call.Data().Find("StageId")->AsInteger(), started[1]);
    EXPECT_LT(ServerStamina(), staminaBefore);
    EXPECT_EQ(after("DrawGacha").size(), 1u);
    EXPECT_GT(ServerRows("userStorage").size(), collectionBefore);  // the draw and the presents
    EXPECT_GT(ServerItem(90102), paidBefore);
    EXPECT_EQ(after("BuyItem").size(), 1u);
    ASSERT_EQ(after("ChangeParty").size(), 1u);
    // One present, then every other one; one mission's reward, which lands in the box.
    ASSERT_EQ(after("ReceivePresent").size(), 2u);
    EXPECT_EQ(after("ReceivePresent")[0].Data().Find("PresentIds")->AsList()->size(), 1u);
    EXPECT_EQ(after("ReceiveMissionReward").size(), 1u);
    auto receivable = Tarvik::UserPresentBoxRepository::FindAllReceivable();
    ASSERT_TRUE(receivable.has_value());
    EXPECT_EQ(receivable->size(), 1u);  // the mission's reward
    EXPECT_EQ(TablesDiffer(), "");
    // Nothing is left pending.
    EXPECT_FALSE(Tarvik::LocalLastApiRepository::IsLastApiFailure());
    EXPECT_EQ(tarvik_app::LeftPending(), "");
    // The calls the route makes from Home, each once: the fault cases below cover them.
    std::vector<std::string> apis;
    for (std::size_t i = home; i < calls.size(); ++i) apis.push_back(calls[i].api);
    EXPECT_EQ(apis,
              (std::vector<std::string>{
                  "StartBattle", "GetBattleResult", "StartBattle", "RetireBattle", "StartBattle",
                  "RetireBattle", "StartBattle", "GetBattleResult", "ChangeParty",
                  "StrengthenWeapon", "DrawGacha", "SendAgeType", "DeveloperPayload", "BuyGem",
                  "BuyItem", "ReceivePresent", "ReceivePresent", "ReceiveMissionReward",
                  // The café: the ended outing collected, one started, shortened and collected.
                  "GetSalesResult", "StartSales", "ShorteningSalesTime", "GetSalesResult",
                  "ChangeDress", "StrengthenPlayerAbility", "ConfirmAlbum", "ChangeName",
                  "SetProfileSymbol", "SetProfileFavoriteChara", "SetProfileBirthday",
                  "IssueMigrationPass", "GetArenaRivalList", "StartSales"}));
    // The modes, as the server holds them: the café's level up from the first result, the
    // long outing left running, the profile changed, a transfer code issued.
    EXPECT_GT(ServerAccount("salesLevel"), 1);
    EXPECT_EQ(ServerAccount("salesPlaceId"), 301);
    EXPECT_EQ(ServerAccountText("name"), "ツアー陰陽師");
    EXPECT_NE(ServerAccount("favoriteCharaId"), 0);
    EXPECT_FALSE(ServerRows("userMigrate").empty());
}

// The steps of the whole game's route of those names, in its order.
tarvik_app::TourRoute StepsNamed(const std::vector<std::string>& names) {
    tarvik_app::TourRoute steps;
    for (auto& step : tarvik_app::FirstSessionRoute())
        if (std::find(names.begin(), names.end(), step.name) != names.end())
            steps.push_back(std::move(step));
    EXPECT_EQ(steps.size(), names.size());
    return steps;
}

// Days after a session that left an outing running, the same device starts again: the day's
// login bonus, the stamina full, the outing that ended meanwhile collected, a battle, the daily
// missions afresh; each as the server holds it.
TEST_F(Tour, TheSecondSessionDaysLaterThenATakeOverOnAnotherDevice) {
    dailyReset = true;
    ReachHome();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(PlayTour(StepsNamed({"arrival", "transfer code", "cafe long outing"})))
        << runner->Failure();
    ASSERT_EQ(ServerAccount("salesPlaceId"), 301);
    // Three days on, the stamina spent meanwhile elsewhere.
    server->SetClock(server->Clock().AddDays(3));
    server->EditWorld([](engine::JsonDict& world) {
        world.Find("tables")
            ->AsDict()
            ->Find("userBasicInfo")
            ->AsList()
            ->front()
            .AsDict()
            ->Set("stamina", std::int64_t{10});
    });
    Restart();
    Boot();
    if (HasFatalFailure()) return;
    StartTo("Home");
    if (HasFatalFailure()) return;
    const std::size_t callsBefore = server->Calls().size();
    stepsChecked.clear();
    ASSERT_TRUE(PlayTour(tarvik_app::SecondSessionRoute())) << runner->Failure();
    // No event's board runs in the fixture world: the day's bonus is Home's dialog.
    EXPECT_EQ(runner->StepsPassedBy(), std::vector<std::string>{"login bonus"});
    EXPECT_EQ(client->CurrentScreen(), "Home");
    EXPECT_EQ(ServerRows("userLoginBonus").size(), 1u);
    // Full on arrival (its step found the client's so, and the tables the server's), then the
    // day's battle spent some.
    EXPECT_EQ(std::count(stepsChecked.begin(), stepsChecked.end(), "stamina recovered"), 1);
    EXPECT_LT(ServerStamina(), ServerAccount("maxStamina"));
    EXPECT_GT(ServerStamina(), 10);
    EXPECT_EQ(ServerAccount("salesPlaceId"), 0);
    std::vector<std::string> apis;
    const auto calls = server->Calls();
    for (std::size_t i = callsBefore; i < calls.size(); ++i) apis.push_back(calls[i].api);
    EXPECT_EQ(apis, (std::vector<std::string>{"GetSalesResult", "StartBattle", "GetBattleResult"}));
    // The server's day began the daily mission afresh; the day's battle result brought its row
    // to the client, which the mission screen's step found so.
    bool daily = false;
    for (auto& row : ServerRows("userMission")) {
        if (row.AsDict()->Find("missionId")->AsInteger() != 301) continue;
        daily = true;
        EXPECT_FALSE(row.AsDict()->Find("isClear")->AsBool());
        EXPECT_FALSE(row.AsDict()->Find("isReceived")->AsBool());
    }
    EXPECT_TRUE(daily);
    for (const auto& row : Tarvik::UserMissionRepository::FindAll())
        if (row->MissionId() == 301) EXPECT_FALSE(row->IsClear() || row->IsReceived());
    EXPECT_NE(std::find(stepsChecked.begin(), stepsChecked.end(), "daily missions"),
              stepsChecked.end());
    EXPECT_EQ(TablesDiffer(), "");
    EXPECT_EQ(tarvik_app::LeftPending(), "");

    // A second device, on a data folder of its own, takes the account over with the code the
    // first issued; the first device's record on the server then points to the new one.
    const std::string firstDevice = Tarvik::LocalUserRepository::UuId();
    const auto codes = ServerRows("userMigrate");
    ASSERT_FALSE(codes.empty());
    const std::string code = codes.front().AsDict()->Find("migrateCode")->AsString();
    Restart();
    for (const auto& entry : std::filesystem::directory_iterator(client->rt.DataPath()))
        std::filesystem::remove_all(entry.path());
    Vornex::PathManager::Initialize();
    Tarvik::LocalUserRepository::SaveAgreedTerms(true);
    Boot();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(PlayTour(tarvik_app::TakeOverRoute(code, tarvik_app::kTourTransferPassword)))
        << runner->Failure();
    EXPECT_EQ(client->CurrentScreen(), "Home");
    auto user = Tarvik::UserBasicInfoRepository::GetCurrentUser();
    ASSERT_TRUE(user);
    EXPECT_EQ(user->UserId(), 100001);
    const engine::JsonDict moved = server->World(firstDevice);
    ASSERT_NE(moved.Find("migratedTo"), nullptr);
    EXPECT_EQ(moved.Find("migratedTo")->AsString(), Tarvik::LocalUserRepository::UuId());
    EXPECT_EQ(tarvik_app::LeftPending(), "");
}

// Each call of the route, with the step that makes it.
struct RouteCall {
    const char* api;
    const char* step;
    // A lost reply opens the retry dialog; else (the purchase's payload) the tap ends quietly
    // and the player's second tap asks for a new payload.
    bool retried = true;
    // Times the server applies the api on the route up to the step after `step` when the
    // first call's reply is lost.
    int applied = 1;
    // Made in the tutorial: the account has not played, the route begins with the tutorial.
    bool tutorial = false;
};
const RouteCall kRouteCalls[] = {
    // The first start and result; the first of the two retires (the lost stage retires too).
    {"StartBattle", "quest"},
    {"GetBattleResult", "battle"},
    {"RetireBattle", "retire", true, 2},
    {"ChangeParty", "party"},
    {"StrengthenWeapon", "strengthen"},
    {"DrawGacha", "gacha"},
    {"SendAgeType", "gem shop"},
    {"DeveloperPayload", "gem shop", false, 2},
    {"BuyGem", "gem shop"},
    {"BuyItem", "item shop"},
    // One present, then all: the lost one is the first.
    {"ReceivePresent", "presents", true, 2},
    {"ReceiveMissionReward", "missions"},
    // The ended outing's settlement, then the started one's (the lost one is the first).
    {"GetSalesResult", "cafe outing", true, 2},
    // The short outing and the long one left running: the lost one is the first.
    {"StartSales", "cafe outing"},
    {"ShorteningSalesTime", "cafe outing"},
    {"ChangeDress", "cafe dress-up"},
    {"StrengthenPlayerAbility", "cafe ability"},
    {"ConfirmAlbum", "album"},
    {"ChangeName", "profile"},
    {"SetProfileSymbol", "profile"},
    {"SetProfileFavoriteChara", "profile"},
    {"SetProfileBirthday", "profile"},
    {"IssueMigrationPass", "transfer code"},
    {"GetArenaRivalList", "arena"},
};

// The tutorial's calls, each with the step that first makes it; a lost one is the first. The
// route to Home posts nine progress states and fights two battles.
const RouteCall kTutorialCalls[] = {
    {"ProgressTutorial", "tutorial prologue", true, 9, true},
    {"DrawGacha", "tutorial prologue", true, 1, true},
    {"StartBattle", "tutorial draw", true, 2, true},
    {"GetBattleResult", "tutorial first battle", true, 2, true},
    {"SetProfileBirthday", "tutorial profile", true, 1, true},
    {"SetProfileSex", "tutorial profile", true, 1, true},
    {"ChangeName", "tutorial profile", true, 1, true},
};

void PrintTo(const RouteCall& call, std::ostream* out) {
    *out << call.api;
}

class TourFault : public TourFixture, public ::testing::WithParamInterface<RouteCall> {};

// A reply lost after the server applied the call: the retry dialog's retry gets the answer,
// the route goes on through the next step to Home and the server applied the call once.
TEST_P(TourFault, ALostReplyIsRetriedAndAppliedOnce) {
    ReachHome(!GetParam().tutorial);
    if (HasFatalFailure()) return;
    const RouteCall call = GetParam();
    server->InjectFault(call.api, {tarvik_test::FakeGameServer::FaultKind::DropAfterApply});
    // A tutorial's call plays the tutorial to Home.
    const auto route = RouteThroughStepAfter(call.tutorial ? "tutorial profile" : call.step);
    ASSERT_TRUE(PlayTour(route)) << runner->Failure();
    // A returning player passes the tutorial's steps by.
    EXPECT_EQ(runner->StepsPassedBy().size(),
              call.tutorial ? 0u : tarvik_app::TutorialSteps().size());
    EXPECT_EQ(stepsChecked.size() + runner->StepsPassedBy().size(), route.size());
    EXPECT_EQ(runner->RetriesAnswered() >= 1, call.retried);
    EXPECT_EQ(server->AppliedCount(call.api), call.applied);
    EXPECT_EQ(client->CurrentScreen(), "Home");
    EXPECT_EQ(TablesDiffer(), "");
    EXPECT_EQ(tarvik_app::LeftPending(), "");
}

// A call refused with a result code: the tour stops at the step that made it and names it;
// nothing was applied on either side.
TEST_P(TourFault, ARefusedCallStopsTheTourNamingTheStepAndChangesNothing) {
    ReachHome(!GetParam().tutorial);
    if (HasFatalFailure()) return;
    const RouteCall call = GetParam();
    server->InjectFault(call.api, {tarvik_test::FakeGameServer::FaultKind::ResultCode});
    EXPECT_FALSE(PlayTour(tarvik_app::FirstSessionRoute()));
    ASSERT_TRUE(runner->Finished());
    EXPECT_NE(runner->Failure().find(std::string("step \"") + call.step + "\""), std::string::npos)
        << runner->Failure();
    EXPECT_EQ(server->AppliedCount(call.api), 0);
    EXPECT_EQ(TablesDiffer(), "");
}

INSTANTIATE_TEST_SUITE_P(EachCall, TourFault, ::testing::ValuesIn(kRouteCalls),
                         [](const auto& info) { return std::string(info.param.api); });
INSTANTIATE_TEST_SUITE_P(EachTutorialCall, TourFault, ::testing::ValuesIn(kTutorialCalls),
                         [](const auto& info) { return std::string(info.param.api); });

}  // namespace
