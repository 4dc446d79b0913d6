// The one web view and its pop "OtherWebView": made on first use, shown only over the game's
// own https pages once the window has opened, hidden on every way out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/sdk/Sdk.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "game/bridges/WebViewManager.h"
#include "game/profile/CommonWebviewPopupPresenter.h"
#include "game/shell/core/constants/GameConstants.h"
#include "game/shell/levels/common/CommonHeaderPresenter.h"
#include "game/shell/ui/presenter/LevelUtility.h"
#include "tests/game/profile/ProfileFixture.h"

namespace {

using Tarvik::CommonWebviewPopupPresenter;
using Tarvik::WebViewManager;

// Checks the shared web view both directly through WebViewManager and through the "OtherWebView"
// pop, reading the result from a recording SDK. Nothing is really loaded: a page counts as loaded
// when a test calls FinishLoading, which makes late reports easy to stage. The first two tests
// call the manager themselves, the others reach the pop through OpenOther and OpenPage. As one
// view serves all pages, each way out of the pop has to leave it invisible over the blank page.
engine::RecordingWebViewSdk& Sdk() {
    return dynamic_cast<engine::RecordingWebViewSdk&>(engine::Sdk::WebView());
}

// The fixture does not log in by itself, so the tests of the manager alone run without a player;
// those that need the menu call OpenOther first.
class WebView : public profile_test::ProfileFixture {
protected:
    void OpenOther() {
        LogInToHome();
        if (HasFatalFailure()) return;
        auto* header =
            Vornex::LevelManager::CommonLevel()->FindPresenter<Tarvik::CommonHeaderPresenter>();
        ASSERT_NE(header, nullptr);
        client->StepFrames(2);
        client->Tap(*header->otherButton->GetNode());
        client->PlayInput();
        ASSERT_TRUE(Settled("Other"));
    }
    // Returns as soon as the pop is the current screen, which can be before its window has
    // finished opening. Callers that need the page itself wait with Shown.
    CommonWebviewPopupPresenter* OpenPage(const char* button) {
        TapIn("Other", button);
        if (!RunUntilScreen("OtherWebView")) return nullptr;
        return Front<CommonWebviewPopupPresenter>();
    }
    bool Shown() {
        return client->RunUntil([] { return WebViewManager::GetVisibility(); }, kPatientFrames);
    }
    // Hidden the way a hide leaves it: invisible over the blank page.
    static bool Hidden() {
        // Both halves count: an invisible view that kept its old address would still hold the page
        // the player left.
        return !Sdk().visible && Sdk().currentUrl == WebViewManager::kBlankPage;
    }
};

TEST_F(WebView, MadeOnFirstUseAndShownOnlyWithARectangle) {
    client->StepFrames(1);
    WebViewManager::Hide();  // before any show: nothing at all
    EXPECT_TRUE(Sdk().Calls().empty());
    EXPECT_FALSE(WebViewManager::Exists());

    const std::string page = Tarvik::GameConstants::Link::Credit();
    // Without a canvas and a rectangle Show returns false, yet the view has been made and
    // initialised by then; what is left out is loading and showing the page.
    EXPECT_FALSE(WebViewManager::Show(page, nullptr, nullptr, {}));
    EXPECT_TRUE(WebViewManager::Exists());
    EXPECT_EQ(Sdk().CallsOf("Init").size(), 1u);
    EXPECT_TRUE(Sdk().CallsOf("LoadUrl").empty());
    EXPECT_FALSE(WebViewManager::GetVisibility());

    // A rectangle over the whole screen leaves no margin.
    engine::Node* root = engine::Node::Create("web_canvas");
    root->AddComponent<engine::RectTransform>();
    auto* canvas = root->AddComponent<engine::Canvas>();
    root->AddComponent<engine::CanvasScaler>();
    engine::Node* area = engine::Node::Create("area", root);
    auto* rect = area->AddComponent<engine::RectTransform>();
    // Anchors at both opposite corners with no size delta stretch the area to exactly its parent,
    // so the expected margins are zero whatever the screen size.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    client->StepFrames(2);
    EXPECT_EQ(WebViewManager::GetMagin(canvas, *rect), Tarvik::WebViewMargin(0, 0, 0, 0));
    EXPECT_EQ(Tarvik::WebViewMargin(1, 2, 3, 4).ToString(),
              "[Margin: Left=1, Top=2, Right=3, Bottom=4]");

    int heard = 0;
    ASSERT_TRUE(WebViewManager::Show(page, canvas, rect, [&](const std::string&) { ++heard; }));
    EXPECT_EQ(Sdk().CallsOf("Init").size(), 1u);  // made once
    // The view is visible before the load is reported; the callback and the enabled flag are
    // checked only after FinishLoading.
    EXPECT_TRUE(Sdk().visible);
    EXPECT_EQ(Sdk().currentUrl, page);
    Sdk().FinishLoading();
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(Sdk().enabled);

    // A hide drops the callback: a late load report reaches nobody.
    ASSERT_TRUE(WebViewManager::Show(page, canvas, rect, [&](const std::string&) { ++heard; }));
    WebViewManager::Hide();
    EXPECT_TRUE(Hidden());
    // The hide put the blank page in place, so the address is set back by hand to make the report
    // look like one for the page asked for. The count stays at 1, from the first show.
    Sdk().currentUrl = page;
    Sdk().FinishLoading();
    EXPECT_EQ(heard, 1);
}

TEST_F(WebView, OnlyHttpsPagesOfTheGamesSitesAreLoadedAndOthersAreLoggedWithoutTheirQuery) {
    client->StepFrames(1);
    // The last entry is written in capitals: scheme and host are compared without regard to case.
    for (const std::string& own :
         {Tarvik::GameConstants::Link::Credit(), Tarvik::GameConstants::Link::Licence(),
          Tarvik::GameConstants::Link::Inquiry(), std::string("HTTPS://WWW.TARVIK-GAME.EXAMPLE/x")})
        EXPECT_TRUE(WebViewManager::IsAllowedPage(own)) << own;
    // Each entry breaks the rule in its own way: plain http, a longer host that merely begins with
    // the game's, the game's host placed before "@" as user information, an explicit port, the
    // game's address only inside a query, other schemes, and finally no host at all.
    for (const char* foreign :
         {"http://www.tarvik-game.example/news/", "https://www.tarvik-game.example.evil/x",
          "https://www.tarvik-game.example@evil.example/x", "https://www.tarvik-game.example:8443/",
          "https://evil.example/?next=https://www.tarvik-game.example/", "javascript:alert(1)",
          "file:///data/data/app/files/user", "about:blank", "", "https://"})
        EXPECT_FALSE(WebViewManager::IsAllowedPage(foreign)) << foreign;

    std::vector<std::string> lines;
    // The sink holds a reference to the local list, so the previous sink has to be back before
    // that list goes out of scope. It is restored right after the one call under test.
    auto previous = engine::Log::SetSink(
        [&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    const bool shown = WebViewManager::Show("https://evil.example/steal?session=secret#frag");
    engine::Log::SetSink(previous);
    EXPECT_FALSE(shown);
    EXPECT_TRUE(Sdk().CallsOf("LoadUrl").empty());
    EXPECT_FALSE(WebViewManager::GetVisibility());
    ASSERT_FALSE(lines.empty());
    // The logged address keeps host and path but ends before the "?", so the session value in the
    // query does not reach the log.
    EXPECT_NE(lines.back().find("https://evil.example/steal"), std::string::npos);
    EXPECT_EQ(lines.back().find("secret"), std::string::npos);
}

TEST_F(WebView, ThePageShowsOnceTheWindowHasOpenedAndEachButtonHidesIt) {
    OpenOther();
    TapIn("Other", "creditButton");
    // Frame by frame: the page is shown only once the window's open animation has run out.
    CommonWebviewPopupPresenter* pop = nullptr;
    bool openedFirst = true;
    ASSERT_TRUE(client->RunUntil(
        [&] {
            // The pop is looked up until it is found and then kept, so the frame that first shows
            // the page can be judged by its animator.
            if (!pop)
                pop = client->CurrentScreen() == "OtherWebView"
                          ? Front<CommonWebviewPopupPresenter>()
                          : nullptr;
            if (!WebViewManager::GetVisibility()) return false;
            auto* animator =
                pop ? pop->commonWindowAnimatorController->GetComponent<engine::Animator>()
                    : nullptr;
            // The comma expression records the failure and returns true, which ends the wait at
            // once; the expectations after it then fail instead of the wait running out.
            if (!animator) return openedFirst = false, true;
            const auto state = animator->GetCurrentAnimatorStateInfo(0);
            // A normalized time of 1 is one full run of the clip. At 0.6 in the opening state the
            // window is still moving and the page would be too early; once the animator has left
            // that state, the time no longer matters.
            openedFirst = !state.IsName("common_menu_window_open_00") || state.normalizedTime >= 1;
            return true;
        },
        kPatientFrames));
    ASSERT_NE(pop, nullptr);
    EXPECT_TRUE(openedFirst);
    EXPECT_EQ(Sdk().currentUrl, Tarvik::GameConstants::Link::Credit());
    EXPECT_TRUE(pop->loading->GetNode()->ActiveSelf());
    // The credit page offers a single button. The contact page further down uses both, the
    // negative one to go back and the positive one to go on to the inquiry form.
    EXPECT_FALSE(pop->negativeButton->GetNode()->ActiveSelf());
    Sdk().FinishLoading();
    // No frame is stepped after the report, so the loading sign must be gone within the
    // FinishLoading call itself.
    EXPECT_FALSE(pop->loading->GetNode()->ActiveSelf());
    TapIn("OtherWebView", "positiveButton");
    ASSERT_TRUE(Settled("Other"));
    EXPECT_TRUE(Hidden());

    // The contact page's two answers hide the page before they leave it.
    OpenPage("contactButton");
    ASSERT_TRUE(Shown());
    TapIn("OtherWebView", "negativeButton");
    ASSERT_TRUE(Settled("Other"));
    EXPECT_TRUE(Hidden());
    OpenPage("contactButton");
    ASSERT_TRUE(Shown());
    TapIn("OtherWebView", "positiveButton");
    ASSERT_TRUE(RunUntilScreen("OtherInquiryPop"));
    EXPECT_TRUE(Hidden());
}

TEST_F(WebView, ClosedBeforeItOpensOrLoadsThePageNeverShowsAndALateReportIsHarmless) {
    OpenOther();
    ASSERT_NE(OpenPage("contractButton"), nullptr);
    // Two frames leave the window in the middle of its opening, before the page may be shown.
    client->StepFrames(2);
    Vornex::LevelManager::PopSubLevel();  // gone while the window still opens
    ASSERT_TRUE(Settled("Other"));
    // Gives a show that was still waiting for the animation the time to happen, if closing the pop
    // had not ended it.
    client->StepFrames(120);
    EXPECT_FALSE(WebViewManager::GetVisibility());

    ASSERT_NE(OpenPage("contractButton"), nullptr);
    ASSERT_TRUE(Shown());
    TapIn("OtherWebView", "positiveButton");
    ASSERT_TRUE(Settled("Other"));
    // The hide left the blank page as the address, so the closed pop's page is put back for the
    // late report.
    Sdk().currentUrl = Tarvik::GameConstants::Link::Licence();
    Sdk().FinishLoading();  // the page the closed pop asked for
    client->StepFrames(2);
    EXPECT_FALSE(WebViewManager::GetVisibility());
}

TEST_F(WebView, AStackResetHidesThePageAndTheBackKeyLeavesItAsItIs) {
    OpenOther();
    ASSERT_NE(OpenPage("creditButton"), nullptr);
    ASSERT_TRUE(Shown());
    client->PressBack();
    client->PlayInput();
    // Leaves time for a reaction to the back key; the same screen with the page visible and no
    // dialog means that there was none.
    client->StepFrames(30);
    EXPECT_EQ(client->CurrentScreen(), "OtherWebView");
    EXPECT_TRUE(WebViewManager::GetVisibility());
    EXPECT_FALSE(client->AnyDialogOnScreen());

    // The reset takes the pop away without a tap on either of its buttons, so the hiding cannot
    // depend on the button handlers alone.
    Tarvik::LevelUtility::GoTitleLevel();
    ASSERT_TRUE(client->RunUntil([this] { return TitleReady(); }, kPatientFrames));
    EXPECT_TRUE(Hidden());
}

}  // namespace
