// The settings menu "Other", reached from Home through the common header, over the fake
// servers.
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/UrlOpener.h"
#include "game/profile/CommonWebviewPopupPresenter.h"
#include "game/profile/OtherPresenter.h"
#include "game/shell/core/constants/GameConstants.h"
#include "game/shell/levels/common/CommonHeaderPresenter.h"
#include "tests/framework/screens/DialogFixture.h"
#include "tests/game/shell/levels/title/TitleFixture.h"

namespace {

using Tarvik::OtherPresenter;

// Drives the settings menu by tapping its buttons and watching the current screen, the level
// counts and the dialogs. OpenOther has to run first, as it logs in and reaches the menu through
// the header. Main levels and sub-levels are counted apart, which is how the tests tell a pop over
// the menu from a screen pushed on top of it. Tests that come back to the menu wait on OtherReady
// before the next tap.
class OtherScreen : public title_test::TitleFixture {
protected:
    // Home under the header, then the header's settings button.
    void OpenOther() {
        LogInToHome();
        // A failed ASSERT in a helper returns from that helper only, so this check is what stops
        // OpenOther after a failed login.
        if (HasFatalFailure()) return;
        auto* header =
            Vornex::LevelManager::CommonLevel()->FindPresenter<Tarvik::CommonHeaderPresenter>();
        ASSERT_NE(header, nullptr);
        client->StepFrames(2);
        client->Tap(*header->otherButton->GetNode());
        client->PlayInput();
        ASSERT_TRUE(RunUntilScreen("Other"));
        client->StepFrames(2);
    }
    // The screen's name alone is not enough: the transition must be over, input back on and no
    // dialog left, or the next tap could go nowhere. The result is returned so that the test's own
    // ASSERT can stop the test.
    bool OtherReady() {
        return client->RunUntil(
            [this] {
                return client->CurrentScreen() == "Other" &&
                       !Vornex::LevelManager::IsTransitioningLevel() &&
                       Vornex::LevelManager::GetActiveEventSystem() && !client->AnyDialogOnScreen();
            },
            kPatientFrames);
    }
    // Button 2 is Yes and 3 is No. This returns right after the press without waiting for the
    // dialog to close, so a caller can time what follows.
    void AnswerTitleQuestion(int buttonId) {
        TapIn("Other", "titleButton");
        ASSERT_TRUE(
            client->RunUntil([this] { return client->TopDialog() != nullptr; }, kPatientFrames));
        client->StepFrames(2);
        auto* dialog = client->TopDialog();
        EXPECT_EQ(client->TitleOf(*dialog), "確 認");
        EXPECT_EQ(client->MessageOf(*dialog), OtherPresenter::kTitleQuestion);
        ASSERT_TRUE(client->PressDialogButton(buttonId));
    }
};

TEST_F(OtherScreen, EachSettingsPopOpensOverTheMenuUnderItsOwnName) {
    OpenOther();
    EXPECT_EQ(client->LevelCount(), 2);  // pushed over Home
    struct Case {
        const char* button;
        const char* pop;
    };
    for (Case c : {Case{"soundButton", "OtherSoundPop"}, Case{"battleButton", "OtherBattlePop"},
                   Case{"notificationButton", "OtherNoticcePop"},
                   Case{"migrationButton", "OtherMigration01Pop"}}) {
        SCOPED_TRACE(c.button);
        TapIn("Other", c.button);
        ASSERT_TRUE(RunUntilScreen(c.pop));
        // The pop is a sub-level, so the main level count stays as it was. Closing it before the
        // next case keeps this count at one.
        EXPECT_EQ(client->SubLevelCount(), 1);
        TapIn(c.pop, "closeButton");
        ASSERT_TRUE(OtherReady());
    }
    // The album is a main level: Home, the menu and the album make three. It comes last because
    // nothing here closes it again.
    TapIn("Other", "albumButton");
    ASSERT_TRUE(RunUntilScreen("Album"));
    EXPECT_EQ(client->LevelCount(), 3);
}

TEST_F(OtherScreen, TheWebPagesShowTheirAddressesAndTheContactPageLeadsToTheForm) {
    OpenOther();
    struct Case {
        const char* button;
        const char* title;
        std::string url;
    };
    for (const Case& c :
         {Case{"creditButton", "クレジット", Tarvik::GameConstants::Link::Credit()},
          Case{"contractButton", "利用規約確認", Tarvik::GameConstants::Link::Licence()}}) {
        SCOPED_TRACE(c.button);
        TapIn("Other", c.button);
        ASSERT_TRUE(RunUntilScreen("OtherWebView"));
        client->StepFrames(2);
        // Looked up again for each case, since each tap opens a new page.
        auto* web = Vornex::LevelManager::ForefrontLevel()
                        ->FindPresenter<Tarvik::CommonWebviewPopupPresenter>();
        ASSERT_NE(web, nullptr);
        EXPECT_EQ(web->Url(), c.url);
        EXPECT_EQ(web->title->GetText(), c.title);
        EXPECT_FALSE(web->negativeButton->GetNode()->ActiveSelf());  // one button only
        TapIn("OtherWebView", "positiveButton");
        ASSERT_TRUE(OtherReady());
    }
    TapIn("Other", "contactButton");
    TapIn("OtherWebView", "positiveButton");
    ASSERT_TRUE(RunUntilScreen("OtherInquiryPop"));
    // Had the form opened on top of the page, there would be two sub-levels.
    EXPECT_EQ(client->SubLevelCount(), 1);  // in the page's place
}

TEST_F(OtherScreen, HelpWaitsWithInputOffAndTheTitleButtonAsksFirst) {
    OpenOther();
    // The cast gives null if some other opener is installed, and the test stops there instead of
    // reading a list that does not exist.
    auto* opener = dynamic_cast<engine::RecordingUrlOpener*>(&engine::UrlOpener::Current());
    ASSERT_NE(opener, nullptr);
    // The list may already hold addresses, so the wait below looks for growth and not for a first
    // entry.
    std::size_t before = opener->opened.size();
    TapIn("Other", "helpButton");
    // Input is off straight after the tap, before the address is opened, and must be back on once
    // it has been.
    EXPECT_FALSE(Vornex::LevelManager::GetActiveEventSystem());
    ASSERT_TRUE(client->RunUntil([&] { return opener->opened.size() > before; }, 600));
    EXPECT_EQ(opener->opened.back(), Tarvik::GameConstants::Link::Help());
    EXPECT_TRUE(Vornex::LevelManager::GetActiveEventSystem());

    // No leaves the menu as it was, and the button works again at once.
    AnswerTitleQuestion(3);
    ASSERT_TRUE(OtherReady());
    EXPECT_EQ(client->LevelCount(), 2);

    AnswerTitleQuestion(2);
    // Read straight after the press, so that the whole wait before leaving is measured.
    double answered = client->Runtime().GetClock().time;
    client->StepFrames(10);
    EXPECT_EQ(client->CurrentScreen(), "Other");  // the wait before leaving
    ASSERT_TRUE(client->RunUntil([this] { return TitleReady(); }, kPatientFrames));
    // The 0.05 seconds are slack for frame steps around the press.
    EXPECT_GE(client->Runtime().GetClock().time - answered, OtherPresenter::kWaitSeconds - 0.05);
    // Going to the title clears the common level with its header and leaves the title as the
    // single main level.
    EXPECT_EQ(Vornex::LevelManager::CommonLevel(), nullptr);
    EXPECT_EQ(client->LevelCount(), 1);
}

}  // namespace
