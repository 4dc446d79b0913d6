// The first session's tour end to end: the route from Home over real HTTP on the virtual
// clock, the player's tables checked against the server after each step, nothing left
// pending at its end; a second tour on the same data; the route through lost and refused
// replies.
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
}

TEST_F(Tour, ASecondTourOnTheSameDataStartsAsAReturningPlayerFromHome) {
    ReachHome();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(PlayTour(tarvik_app::FirstSessionRoute())) << runner->Failure();
    Restart();
    Boot();
    if (HasFatalFailure()) return;
    TapStart();
    // The content is on the device already: no download pop-up this time.
    ASSERT_TRUE(RunUntilScreen("Home"));
    stepsChecked.clear();
    ASSERT_TRUE(PlayTour(tarvik_app::FirstSessionRoute())) << runner->Failure();
    EXPECT_FALSE(Reached(runner->ScreensReached(), "DonwloadPop"));
    EXPECT_EQ(server->CallsOf("StartBattle").size(), 2u);
    EXPECT_EQ(server->CallsOf("DrawGacha").size(), 2u);
    EXPECT_EQ(TablesDiffer(), "");
}

}  // namespace
