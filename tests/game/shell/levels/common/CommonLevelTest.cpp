/*
 * Checks the header, back button and help button that the common level lays over other screens.
 * One plain test pins the visibility rules by screen name. The others share a fixture that fills
 * the account tables by hand, starts the level manager and puts Home under the common level. They
 * push, pop or reset levels through coroutines, step some frames so the presenter can follow, then
 * read the widgets. The level manager and the tables are reached through static calls, so the
 * order of the steps in SetUp matters.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/screens/LevelConfig.h"
#include "framework/screens/LevelManager.h"
#include "framework/time/ServerTime.h"
#include "game/data/local/LocalUserRepository.h"
#include "game/data/user/StaminaManager.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/data/user/UserItemRepository.h"
#include "game/shell/levels/common/CommonPresenter.h"
#include "game/shell/ui/presenter/LevelUtility.h"
#include "tests/support/ClientHarness.h"
#include "tests/support/DrawOrder.h"

namespace {

using Vornex::LevelConfig;
using Vornex::LevelManager;

TEST(CommonRules, HeaderAndBackButtonByScreenState) {
    struct Case {
        const char* state;
        bool header;
        bool back;
    };
    // The two flags are independent and the rows cover the four combinations: Battle has neither,
    // Title only back, Home only the header, Quest both.
    for (Case c :
         {Case{"Battle", false, false}, Case{"LoginBonus", false, false},
          Case{"OtherWebView", false, false}, Case{"Title", false, true},
          Case{"CommonTitleMenuPop", false, true}, Case{"Notice", false, true},
          Case{"Home", true, false}, Case{"Quest", true, true}, Case{"Shop", true, true}}) {
        SCOPED_TRACE(c.state);
        EXPECT_EQ(Tarvik::CommonPresenter::HeaderVisible(c.state), c.header);
        EXPECT_EQ(Tarvik::CommonPresenter::BackButtonVisible(c.state), c.back);
    }
}

// Home under the common level, with the account row and the stamina clock of a login.
class CommonLevel : public ::testing::Test {
protected:
    void SetUp() override {
        client.UseClientScreens();
        // A rank of 1234 and a quantity of 2500 are large enough to show the grouping of
        // thousands, as in "1,234".
        Tarvik::UserBasicInfoRepository::Insert(engine::JsonDict{{"id", 1},
                                                                 {"userId", 5},
                                                                 {"rank", 1234},
                                                                 {"stamina", 10},
                                                                 {"maxStamina", 20},
                                                                 {"gameState", 1},
                                                                 {"customerId", "42"}});
        Tarvik::UserItemRepository::Insert(
            engine::JsonDict{{"id", 1}, {"itemId", 90101}, {"quantity", 2500}});
        // The stamina figures are given a second time here, equal to the row's 10 and 20; the
        // header is expected to read "10/20".
        Tarvik::StaminaManager::Initialize(10, 20, 60, Vornex::ServerTime::Now());
        Run(LevelManager::StartManagement(std::string("Home")));
        // As the game starts: the common level first, then the stack reset to Home.
        Run(LevelManager::CreateCommonLevel(LevelConfig::LoadFromResources("Common")));
        Run(LevelManager::ResetLevelAsCoroutine(LevelConfig::LoadFromResources("Home"), true));
        client.StepFrames(3);
        common = LevelManager::CommonLevel()->FindPresenter<Tarvik::CommonPresenter>();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use this
        // pointer without checking it.
        ASSERT_NE(common, nullptr);
    }
    // Starts the task on the level manager and steps the client until the handle is done, within a
    // bound of 2000. The fatal assertion leaves just this helper: after a failed task the failure
    // is recorded and the calling test goes on.
    void Run(engine::Task task) {
        engine::TaskHandle h = LevelManager::Get().StartCoroutine(std::move(task));
        client.RunUntil([&] { return h.IsDone(); }, 2000);
        ASSERT_FALSE(h.Failed()) << engine::Log::Describe(h.Error());
    }
    bool HeaderShown() const { return common->headerPresenter->GetNode()->ActiveSelf(); }
    bool BackShown() const { return common->buttonBack->ActiveSelf(); }

    tarvik_test::ClientHarness client;
    // Borrowed from the common level and not owned here. Going to the title drops that level, so
    // the last test asks the level manager instead of reading this pointer.
    Tarvik::CommonPresenter* common = nullptr;
};

TEST_F(CommonLevel, HomeShowsTheHeaderWithoutBackAndAPopUpChangesNothing) {
    EXPECT_TRUE(HeaderShown());
    EXPECT_FALSE(BackShown());
    EXPECT_TRUE(common->tutorialHomeButton->GetNode()->ActiveSelf());
    auto* header = common->headerPresenter.Get();
    EXPECT_EQ(header->userRankText->GetText(), "1,234");
    EXPECT_EQ(header->userCurrencyText->GetText(), "2,500");
    EXPECT_EQ(header->userStaminaText->GetText(), "10/20");

    Run(LevelManager::PushSubLevelAsCoroutine(LevelConfig::LoadFromResources("TutorialFastPopup")));
    client.StepFrames(2);
    EXPECT_TRUE(HeaderShown());
    EXPECT_FALSE(BackShown());

    // Back on a pop-up closes only the pop-up.
    Run(common->BackProcess());
    // Pop-ups are counted apart from levels: closing one brings this count from 1 to 0, while Home
    // keeps the level count at 1.
    EXPECT_EQ(LevelManager::SubLevelCount(), 0);
    EXPECT_EQ(LevelManager::LevelCount(), 1);
    EXPECT_TRUE(LevelManager::GetActiveEventSystem());

    // On Home with nothing over it, back changes nothing and input comes back at once.
    Run(common->BackProcess());
    EXPECT_EQ(LevelManager::LevelCount(), 1);
    EXPECT_TRUE(LevelManager::GetActiveEventSystem());
}

TEST_F(CommonLevel, AnotherScreenGetsBackAndTitleAndAReplyShowsInTheHeaderNextFrame) {
    Run(LevelManager::PushLevelAsCoroutine(LevelConfig::LoadFromResources("Shop"), true));
    client.StepFrames(2);
    EXPECT_TRUE(HeaderShown());
    EXPECT_TRUE(BackShown());
    auto* header = common->headerPresenter.Get();
    // Away from Home the header swaps its contents: the screen's title and a home button are
    // shown, and the rank is hidden.
    EXPECT_EQ(header->titleName->GetText(), "ショップ");
    EXPECT_TRUE(header->homeButton->GetNode()->ActiveSelf());
    EXPECT_FALSE(header->rank->ActiveSelf());

    // The tables change the captured row in place; the header follows by itself.
    Tarvik::UserBasicInfoRepository::UpdateById(engine::JsonDict{{"id", 1}, {"rank", 1300}});
    client.Step();
    // The rank is hidden on this screen, yet its text still goes from "1,234" to "1,300" within a
    // single step.
    EXPECT_EQ(header->userRankText->GetText(), "1,300");

    Run(common->BackProcess());  // pops the shop with its fade
    EXPECT_EQ(LevelManager::CurrentStateName(), "Home");
    client.StepFrames(2);
    EXPECT_FALSE(BackShown());
}

// Screens are made after the common level: its header still draws over them, and where a
// screen shows nothing of it, the header's bar leaves with its contents.
TEST_F(CommonLevel, TheHeaderDrawsOverTheScreenAndItsBarLeavesWhereNothingOfItShows) {
    Run(LevelManager::PushLevelAsCoroutine(LevelConfig::LoadFromResources("Shop"), true));
    client.StepFrames(2);
    const auto screen =
        tarvik_test::DrawnUnder(client.Runtime(), *LevelManager::ForefrontLevel()->View());
    const auto header = tarvik_test::DrawnUnder(client.Runtime(), *common->headerTitle);
    // back() and front() below need at least one entry, so an empty list must end the test here.
    ASSERT_FALSE(screen.empty());
    ASSERT_FALSE(header.empty());
    // Compares the shop's last draw position with the header's first. If the shop took 3 to 9 and
    // the header began at 12, then 9 < 12 and the whole header comes later, on top.
    EXPECT_LT(screen.back(), header.front()) << "the shop is drawn over the header";

    Run(LevelManager::ResetLevelAsCoroutine(LevelConfig::LoadFromResources("GachaResultTop"),
                                            false));
    client.StepFrames(2);
    EXPECT_FALSE(HeaderShown());
    EXPECT_TRUE(tarvik_test::DrawnUnder(client.Runtime(), *common->headerTitle).empty());

    Run(LevelManager::ResetLevelAsCoroutine(LevelConfig::LoadFromResources("Home"), false));
    client.StepFrames(2);
    // Read through the same headerTitle as before, so the bar had been hidden and not destroyed.
    EXPECT_FALSE(tarvik_test::DrawnUnder(client.Runtime(), *common->headerTitle).empty());
}

// Each screen shows one help button or none; a hidden one waits quietly to be shown, and a
// shown one opens the quick help.
TEST_F(CommonLevel, AHiddenHelpButtonWaitsQuietlyAndTheShownOneOpensTheQuickHelp) {
    // Forgets what SetUp logged, so that the check below covers just the screen changes made here.
    client.log.Clear();
    Run(LevelManager::PushLevelAsCoroutine(LevelConfig::LoadFromResources("Shop"), true));
    // Sixty frames with the button hidden, and sixty more after the return to Home, leave time for
    // a failed start to reach the log.
    client.StepFrames(60);
    EXPECT_FALSE(common->tutorialHomeButton->GetNode()->ActiveSelf());
    Run(common->BackProcess());
    client.StepFrames(60);
    EXPECT_FALSE(client.log.HasError("couldn't be started"));

    // Asks for the whole hierarchy and not just the button's own flag, because a tap needs its
    // parents shown too.
    ASSERT_TRUE(common->tutorialHomeButton->GetNode()->ActiveInHierarchy());
    client.Tap(*common->tutorialHomeButton->GetNode());
    client.PlayInput();
    EXPECT_TRUE(client.RunUntilScreen("TutorialFastPopup", 2000));
}

TEST_F(CommonLevel, GoingToTheTitleOverPopUpsLeavesOnlyTheTitle) {
    // With an id already saved, the title has no need to request a new one while loading.
    Tarvik::LocalUserRepository::SaveUUId(std::string("known-device"));
    Run(LevelManager::PushSubLevelAsCoroutine(LevelConfig::LoadFromResources("TutorialFastPopup")));
    Tarvik::LevelUtility::GoTitleLevel();
    ASSERT_TRUE(client.RunUntilScreen("Title", 2000));
    EXPECT_EQ(LevelManager::LevelCount(), 1);
    EXPECT_EQ(LevelManager::SubLevelCount(), 0);
    // The common level has a slot of its own beside the two counts, so its removal is checked
    // separately.
    EXPECT_EQ(LevelManager::CommonLevel(), nullptr);
}

}  // namespace
