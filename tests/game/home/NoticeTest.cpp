// The notice pop-up over Home: tabs, new marks, the in-game page and the browser, back and
// close; and the page address a notice may lead to.
#include <gtest/gtest.h>

#include "engine/platform/UrlOpener.h"
#include "game/data/local/LocalDeviceRepositories.h"
#include "game/data/local/TempTables.h"
#include "game/home/NoticeData.h"
#include "game/home/NoticePresenter.h"
#include "tests/game/home/HomeFixture.h"

namespace {

using Tarvik::NoticeData;
using Tarvik::NoticePresenter;

// Opens notices over Home against a recording web view, so a test can read the address and
// visibility and decide for itself when a page has finished loading. The notice tests share this
// accessor: a tap on a cell ends either here or in the outside browser. The cast is to a
// reference, so it throws if a different web view is installed and never yields null.
engine::RecordingWebViewSdk& WebView() {
    return dynamic_cast<engine::RecordingWebViewSdk&>(engine::Sdk::WebView());
}

TEST(NoticePage, TheServersUrlIsOneEscapedSegmentUnderTheSitesNewsOverHttps) {
    struct Case {
        const char* url;
        const char* page;
    };
    // Each address is escaped as a single path segment. A slash becomes %2F and adds no level, and
    // even the dots of \"..\" are written as %2E%2E. The marks @, ? and # lose their meaning as
    // user, query and fragment. Japanese text is escaped byte by byte as UTF-8, so one kana takes
    // three escapes, and a space becomes %20 and not a plus sign.
    for (Case c : {Case{"event/2", "https://www.tarvik-game.example/news/event%2F2"},
                   Case{"maintenance", "https://www.tarvik-game.example/news/maintenance"},
                   Case{"..", "https://www.tarvik-game.example/news/%2E%2E"},
                   Case{"@evil.example/x?y#z",
                        "https://www.tarvik-game.example/news/%40evil.example%2Fx%3Fy%23z"},
                   Case{"お知らせ 1",
                        "https://www.tarvik-game.example/news/"
                        "%E3%81%8A%E7%9F%A5%E3%82%89%E3%81%9B%201"}}) {
        SCOPED_TRACE(c.url);
        Tarvik::TempNoticeEntity notice;
        notice.SetField(engine::JsonDict{{"id", 1}, {"url", c.url}});
        EXPECT_EQ(NoticeData::WebSiteUrl(notice), c.page);
        EXPECT_TRUE(NoticeData::IsSitePage(NoticeData::WebSiteUrl(notice)));
    }
    // Scheme and whole host must both match. The second address begins with the site's host but
    // goes on after it, so comparing only the beginning of the text would wrongly accept it.
    for (const char* other :
         {"http://www.tarvik-game.example/news/x", "https://www.tarvik-game.example.evil/x",
          "https://evil.example/news/x", "javascript:alert(1)", "file:///etc/passwd"}) {
        SCOPED_TRACE(other);
        EXPECT_FALSE(NoticeData::IsSitePage(other));
    }
}

class NoticeScreen : public home_test::HomeFixture {
protected:
    // Gives null unless the notice screen is the current one and a level stands in front, so waits
    // can call it at any moment during a transition.
    NoticePresenter* Notice() {
        auto* front = Vornex::LevelManager::ForefrontLevel();
        auto* level = front ? front : nullptr;
        if (client->CurrentScreen() != "Notice" || !level) return nullptr;
        return level->FindPresenter<NoticePresenter>();
    }
    // Logs in with fresh notices and taps the news button. The helper returns void because the
    // ASSERT macros leave a function with a plain return.
    void OpenFromHome(bool helpRead = true) {
        LogInTo("Home", &FreshNotices, helpRead);
        ASSERT_TRUE(HomeSettled());
        TapIn("Home", "newsButton");
        ASSERT_TRUE(RunUntilScreen("Notice"));
        // The screen's name alone is not enough: taps count only once the transition has ended and
        // an event system is active.
        ASSERT_TRUE(client->RunUntil(
            [this] {
                return Notice() && !Vornex::LevelManager::IsTransitioningLevel() &&
                       Vornex::LevelManager::GetActiveEventSystem();
            },
            kPatientFrames));
    }
};

TEST_F(NoticeScreen, OpensOnEventsWithNewMarksAndTheSameTabTwiceDoesNotRebuild) {
    OpenFromHome();
    auto* notice = Notice();
    EXPECT_EQ(notice->SelectedNewsType(), Tarvik::NewsType::Event);
    EXPECT_EQ(notice->eventButton->GetNode()->GetComponent<engine::Image>()->Sprite(),
              NoticePresenter::kSelectedTabSprite);
    ASSERT_EQ(notice->Cells().size(), 2u);  // notices 2 and 3 are events
    EXPECT_EQ(notice->Cells()[0]->titleText->GetText(), "新キャラクター登場");
    EXPECT_EQ(notice->Cells()[0]->createDateText->GetText(), "2024/05/05 00:00");
    EXPECT_TRUE(notice->Cells()[0]->newIcon->ActiveSelf());
    // The reload count is the base for both checks below: the selected tab must leave it alone,
    // another tab must raise it.
    const int reloads = notice->ReloadCount();
    TapIn("Notice", "eventButton");
    // Twenty frames give an unwanted rebuild time to show before the count is compared.
    client->StepFrames(20);
    EXPECT_EQ(notice->ReloadCount(), reloads);
    TapIn("Notice", "maintenanceButton");
    ASSERT_TRUE(client->RunUntil([&] { return notice->ReloadCount() > reloads; }, 200));
    ASSERT_EQ(notice->Cells().size(), 1u);
    EXPECT_EQ(notice->Cells()[0]->titleText->GetText(), "メンテナンスのお知らせ");
    EXPECT_EQ(notice->maintenanceButton->GetNode()->GetComponent<engine::Image>()->Sprite(),
              NoticePresenter::kSelectedTabSprite);
}

TEST_F(NoticeScreen, APageInTheGameBlocksTheCellsWithoutSpinningAndBackReturnsToTheList) {
    OpenFromHome();
    auto* notice = Notice();
    // The first cell is notice 2, whose address is event/2; the slash appears escaped in the page
    // loaded below.
    auto* cell = notice->Cells()[0];
    client->Tap(*cell->noticeButton->GetNode());
    client->PlayInput();
    ASSERT_TRUE(client->RunUntil([&] { return notice->WebViewShown(); }, 200));
    EXPECT_EQ(WebView().currentUrl, "https://www.tarvik-game.example/news/event%2F2");
    EXPECT_TRUE(WebView().visible);
    // Read once its page has loaded.
    EXPECT_TRUE(cell->newIcon->ActiveSelf());
    // The test ends the loading itself, and the new mark goes within this same call, as no frame
    // is stepped in between.
    WebView().FinishLoading();
    EXPECT_FALSE(cell->newIcon->ActiveSelf());
    EXPECT_TRUE(Tarvik::LocalUserNoticeRepository::FindById(2)->IsRead());
    // While the page is shown each cell's loop passes at most once a frame.
    const int passes = cell->TapPasses();
    client->StepFrames(30);
    EXPECT_LE(cell->TapPasses() - passes, 31);
    EXPECT_GE(cell->TapPasses() - passes, 29);
    // The load count shows that a tap on another cell does nothing while a page is open.
    const auto loads = WebView().CallsOf("LoadUrl").size();
    client->Tap(*notice->Cells()[1]->noticeButton->GetNode());
    client->PlayInput();
    client->StepFrames(10);
    EXPECT_EQ(WebView().CallsOf("LoadUrl").size(), loads);

    // Back closes only the page: the list returns on the same tab, and the read notice stays
    // without its new mark.
    TapIn("Notice", "backButton");
    ASSERT_TRUE(client->RunUntil([&] { return !notice->WebViewShown(); }, 200));
    EXPECT_FALSE(WebView().visible);
    EXPECT_EQ(notice->SelectedNewsType(), Tarvik::NewsType::Event);
    EXPECT_FALSE(notice->Cells()[0]->newIcon->ActiveSelf());
}

TEST_F(NoticeScreen, ABrowserNoticeOpensOutsideAndIsReadAtOnce) {
    OpenFromHome();
    auto* notice = Notice();
    auto* cell = notice->Cells()[1];  // notice 3 asks for the browser
    client->Tap(*cell->noticeButton->GetNode());
    client->PlayInput();
    // The mark goes although the test never finishes a page load, unlike for a notice shown inside
    // the game.
    ASSERT_TRUE(client->RunUntil([&] { return !cell->newIcon->ActiveSelf(); }, 200));
    EXPECT_FALSE(notice->WebViewShown());
    EXPECT_TRUE(Tarvik::LocalUserNoticeRepository::FindById(3)->IsRead());
}

TEST_F(NoticeScreen, ClosingBeforeTheHomeHelpWasReadLeadsToTheHelp) {
    // Help unread but news pending: Home opens no help itself; the notices lead to it.
    OpenFromHome(/*helpRead=*/false);
    // Closing with the help unread opens the help, and closing that one returns to Home.
    TapIn("Notice", "closeButton");
    ASSERT_TRUE(RunUntilScreen("TutorialFastPopup"));
    TapIn("TutorialFastPopup", "closeButton");
    ASSERT_TRUE(HomeSettled());

    // The second round shows that the help now counts as read: the same close button leads
    // straight to Home, with no sub level left over.
    TapIn("Home", "newsButton");
    ASSERT_TRUE(RunUntilScreen("Notice"));
    TapIn("Notice", "closeButton");
    ASSERT_TRUE(HomeSettled());
    EXPECT_EQ(client->SubLevelCount(), 0);
}

}  // namespace
