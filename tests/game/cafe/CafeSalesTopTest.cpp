// "CafeSalesTop": its gauge, the routing of each appearance, and the back steps through the
// choice of an outing.
#include "engine/ui/Image.h"
#include "game/cafe/CafeSalesPresenter.h"
#include "game/cafe/CafeSalesSelectPresenters.h"
#include "game/cafe/CafeSalesWorkingPresenter.h"
#include "game/shell/levels/common/CommonPresenter.h"
#include "game/shell/ui/presenter/IBackButtonHandler.h"
#include "tests/game/cafe/CafeFixture.h"

namespace {

using Tarvik::CafeSalesPresenter;
using Tarvik::LevelState;

class CafeSalesTop : public tarvik_test::CafeFixture {
protected:
    CafeSalesPresenter* OpenTop() {
        // The common level, whose back button leaves these screens as the game's does.
        if (!Vornex::LevelManager::CommonLevel()) {
            engine::TaskHandle made =
                Vornex::LevelManager::Get().StartCoroutine(Vornex::LevelManager::CreateCommonLevel(
                    Tarvik::LevelConfigFor(LevelState::Common)));
            client->RunUntil([&] { return made.IsDone(); }, 2000);
        }
        if (!Push(LevelState::Cafe) || !Push(LevelState::CafeSalesTop)) return nullptr;
        client->StepFrames(10);
        return Anywhere<CafeSalesPresenter>();
    }
    float MainFill(CafeSalesPresenter* top) { return top->gageController->MainGage->FillAmount(); }
    // What the common back button does on these screens: the sales top's handler.
    void Back() {
        client->RunUntil([] { return Vornex::LevelManager::GetActiveEventSystem(); }, 600);
        auto* top = Anywhere<CafeSalesPresenter>();
        ASSERT_NE(top, nullptr);
        Tarvik::IBackButtonHandler* handler = top;
        top->StartCoroutine(handler->OnClickBackButton());
        Settle();
    }
    // The common back button itself, tapped as a player taps it.
    void TapBack() {
        client->RunUntil([] { return Vornex::LevelManager::GetActiveEventSystem(); }, 600);
        auto* common =
            Vornex::LevelManager::CommonLevel()->FindPresenter<Tarvik::CommonPresenter>();
        ASSERT_NE(common, nullptr);
        client->Tap(*common->backButton->GetNode());
        client->PlayInput();
        Settle();
    }
    void Settle() {
        client->RunUntil([] { return !Vornex::LevelManager::IsTransitioningLevel(); }, 600);
        client->StepFrames(90);
    }
};

TEST_F(CafeSalesTop, TheGaugeIsFullWithoutALevelRowOrWithALevelThatNeedsNothing) {
    struct Case {
        std::int64_t level;
        std::int64_t experience;
        float fill;
        const char* why;
    };
    const Case cases[] = {
        {2, 125, 0.5f, "half of the 250 of level 2"},
        {2, 400, 1.0f, "more than the level needs"},
        {99, 10, 1.0f, "a level the table lacks"},
        {5, 10, 1.0f, "a level that needs 0"},
        {5, 0, 1.0f, "0 over 0"},
    };
    for (const Case& c : cases) {
        StartClient();
        SetAccount("salesLevel", c.level);
        SetAccount("salesExperience", c.experience);
        CafeSalesPresenter* top = OpenTop();
        ASSERT_NE(top, nullptr) << c.why;
        EXPECT_FLOAT_EQ(MainFill(top), c.fill) << c.why;
        EXPECT_FLOAT_EQ(top->gageController->SubGage->FillAmount(), c.fill) << c.why;
        EXPECT_EQ(top->salesLevelText->GetText(), std::to_string(c.level)) << c.why;
    }
}

TEST_F(CafeSalesTop, BeforeAnOutingNothingLiesOverIt) {
    ASSERT_NE(OpenTop(), nullptr);
    client->StepFrames(60);
    EXPECT_EQ(client->CurrentScreen(), "CafeSalesTop");
    EXPECT_EQ(client->SubLevelCount(), 0);
}

TEST_F(CafeSalesTop, DuringAnOutingTheWorkingScreenLiesOverItWithTheBusGone) {
    SetOuting(201, 2 * 3600);
    CafeSalesPresenter* top = OpenTop();
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(OnScreen("CafeSalesWorking"));
    EXPECT_FALSE(top->IsBusLeaving());
    EXPECT_TRUE(top->IsBusGone());
    EXPECT_TRUE(top->busAnimator->GetCurrentAnimatorStateInfo(0).IsName("Bus_Go"));
    auto* working = Presenter<Tarvik::CafeSalesWorkingPresenter>();
    ASSERT_NE(working, nullptr);
    EXPECT_EQ(working->titleText->GetText(), "グラビア in 海辺のスタジオ");
}

TEST_F(CafeSalesTop, AnEndedOutingIsHandedToTheResult) {
    SetOuting(101, 0);
    ASSERT_NE(OpenTop(), nullptr);
    client->StepFrames(60);
    if (Tarvik::LevelConfigFor(LevelState::CafeSalesResult))
        EXPECT_TRUE(OnScreen("CafeSalesResult"));
    else  // the result is another folder's; without it nothing may lie over the top
        EXPECT_EQ(client->CurrentScreen(), "CafeSalesTop");
    EXPECT_EQ(Sent("StopSales") + Sent("ShorteningSalesTime"), 0);
}

TEST_F(CafeSalesTop, BackStepsFromThePlacesToTheKindsToTheTopToTheCafe) {
    CafeSalesPresenter* top = OpenTop();
    ASSERT_NE(top, nullptr);
    TapButton(top->salesButton.Get());
    ASSERT_TRUE(OnScreen("CafeSalesSelectCategory"));
    EXPECT_FALSE(top->dressUpObject->ActiveSelf());
    auto* kinds = Presenter<Tarvik::CafeSalesSelectCategoryPresenter>();
    ASSERT_NE(kinds, nullptr);
    TapButton(kinds->categoryButton01.Get());
    ASSERT_TRUE(OnScreen("CafeSalesSelectPlace"));

    // Tapped as a player taps it, once the list has come in: the choices' shade leaves the
    // header's back button free.
    client->StepFrames(120);
    TapBack();
    EXPECT_EQ(client->CurrentScreen(), "CafeSalesSelectCategory");
    TapBack();
    EXPECT_EQ(client->CurrentScreen(), "CafeSalesTop");
    EXPECT_TRUE(top->dressUpObject->ActiveSelf());
    EXPECT_TRUE(top->bgAnimator->GetCurrentAnimatorStateInfo(0).IsName("Bg_UnSelect"));
    TapBack();
    EXPECT_TRUE(OnScreen("Cafe"));
}

// The working screen in front serves the header's back button: it leads, through the sales
// top, to the café with the outing running on (a pop of the working screen alone brings it
// straight back).
TEST_F(CafeSalesTop, TheBackButtonOnTheWorkingScreenReturnsToTheCafe) {
    SetOuting(101, 1800);
    ASSERT_NE(OpenTop(), nullptr);
    ASSERT_TRUE(OnScreen("CafeSalesWorking"));
    TapBack();
    EXPECT_TRUE(OnScreen("Cafe"));
    EXPECT_EQ(client->SubLevelCount(), 0);
    EXPECT_EQ(Tarvik::UserBasicInfoRepository::GetCurrentUser()->SalesPlaceId(), 101);
    EXPECT_EQ(Sent("StopSales"), 0);
}

}  // namespace
