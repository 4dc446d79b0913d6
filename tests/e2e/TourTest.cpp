// The first session's tour end to end: the route from Home over real HTTP on the virtual
// clock, the player's tables checked against the server after each step, nothing left
// pending at its end; the route through lost and refused replies.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/data/local/LocalLastApiRepository.h"
#include "tests/e2e/TourFixture.h"

namespace {

using tour_test::TourFixture;

class Tour : public TourFixture {};

bool Reached(const std::vector<std::string>& screens, const std::string& screen) {
    return std::find(screens.begin(), screens.end(), screen) != screens.end();
}

TEST_F(Tour, TheFirstSessionsRouteEndsOnHomeWithTheTablesAsTheServerHoldsThem) {
    ReachHome();
    if (HasFatalFailure()) return;
    const std::size_t callsBefore = server->Calls().size();
    const std::int64_t staminaBefore = ServerStamina();
    const std::int64_t paidBefore = ServerItem(90102);
    const std::size_t collectionBefore = ServerRows("userStorage").size();
    ASSERT_TRUE(PlayTour(tarvik_app::FirstSessionRoute())) << runner->Failure();
    const auto route = tarvik_app::FirstSessionRoute();
    EXPECT_EQ(stepsChecked.size(), route.size());
    for (const char* screen :
         {"Home", "Quest", "Battle", "Gacha", "GachaResultTop", "CommonGem", "Shop"})
        EXPECT_TRUE(Reached(runner->ScreensReached(), screen)) << screen;
    EXPECT_EQ(client->CurrentScreen(), "Home");
    // What the route did, as the server holds it.
    // The stage's clear is told by the battle result screen, which is not in the route yet.
    ASSERT_EQ(server->CallsOf("StartBattle").size(), 1u);
    EXPECT_EQ(server->CallsOf("StartBattle")[0].Data().Find("StageId")->AsInteger(), 101);
    EXPECT_LT(ServerStamina(), staminaBefore);
    EXPECT_EQ(server->CallsOf("DrawGacha").size(), 1u);
    EXPECT_EQ(ServerRows("userStorage").size(), collectionBefore + 1);
    EXPECT_GT(ServerItem(90102), paidBefore);
    EXPECT_EQ(server->CallsOf("BuyItem").size(), 1u);
    EXPECT_EQ(TablesDiffer(), "");
    // Nothing is left pending.
    EXPECT_FALSE(Tarvik::LocalLastApiRepository::IsLastApiFailure());
    EXPECT_EQ(tarvik_app::LeftPending(), "");
    // The calls the route makes from Home, each once: the fault cases below cover them.
    std::vector<std::string> apis;
    auto calls = server->Calls();
    for (std::size_t i = callsBefore; i < calls.size(); ++i) apis.push_back(calls[i].api);
    EXPECT_EQ(apis,
              (std::vector<std::string>{"StartBattle", "GetBattleResult", "DrawGacha",
                                        "SendAgeType", "DeveloperPayload", "BuyGem", "BuyItem"}));
}

// Each call of the route, with the step that makes it.
struct RouteCall {
    const char* api;
    const char* step;
    // A lost reply opens the retry dialog; else (the purchase's payload) the tap ends quietly
    // and the player's second tap asks for a new payload.
    bool retried = true;
};
const RouteCall kRouteCalls[] = {
    {"StartBattle", "quest"},    {"GetBattleResult", "battle"},           {"DrawGacha", "gacha"},
    {"SendAgeType", "gem shop"}, {"DeveloperPayload", "gem shop", false}, {"BuyGem", "gem shop"},
    {"BuyItem", "item shop"},
};

class TourFault : public TourFixture, public ::testing::WithParamInterface<RouteCall> {};

// A reply lost after the server applied the call: the retry dialog's retry gets the answer,
// the route goes on to Home and the server applied the call once.
TEST_P(TourFault, ALostReplyIsRetriedAndAppliedOnce) {
    ReachHome();
    if (HasFatalFailure()) return;
    const RouteCall call = GetParam();
    server->InjectFault(call.api, {tarvik_test::FakeGameServer::FaultKind::DropAfterApply});
    ASSERT_TRUE(PlayTour(tarvik_app::FirstSessionRoute())) << runner->Failure();
    EXPECT_EQ(runner->RetriesAnswered() >= 1, call.retried);
    EXPECT_EQ(server->AppliedCount(call.api), call.retried ? 1 : 2);
    EXPECT_EQ(client->CurrentScreen(), "Home");
    EXPECT_EQ(TablesDiffer(), "");
    EXPECT_EQ(tarvik_app::LeftPending(), "");
}

// A call refused with a result code: the tour stops at the step that made it and names it;
// nothing was applied on either side.
TEST_P(TourFault, ARefusedCallStopsTheTourNamingTheStepAndChangesNothing) {
    ReachHome();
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

}  // namespace
