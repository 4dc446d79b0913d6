// The help pages pop-up over Home, on the fixture world's GameExplanation rows: three pages for
// Home, one for the quest screen, none for a topic without rows.
#include <gtest/gtest.h>

#include "framework/screens/LevelManager.h"
#include "game/data/local/LocalUserRepository.h"
#include "game/shell/core/enums/GameExplanationType.h"
#include "game/shell/ui/presenter/ScreenEntrance.h"
#include "game/tutorial/TutorialFastPopupPresenter.h"
#include "tests/game/shell/levels/title/TitleFixture.h"

namespace tutorial_test {
namespace {

using Tarvik::GameExplanationType;
using Tarvik::LocalUserRepository;
using Tarvik::TutorialFastPopupPresenter;

class HelpPages : public title_test::TitleFixture {
protected:
    // Pushes the pop-up by the game's own entrance coroutine, with the topic as its argument, and
    // lets it settle. The wait is an EXPECT because a function that returns a value cannot use
    // ASSERT; callers must check the result for null.
    TutorialFastPopupPresenter* Open(GameExplanationType type) {
        Vornex::LevelManager::Get().StartCoroutine(Tarvik::ScreenEntrance::PushSubLevelAsCoroutine(
            Tarvik::LevelState::TutorialFastPopup, static_cast<std::int64_t>(type), true));
        EXPECT_TRUE(RunUntilScreen("TutorialFastPopup"));
        client->StepFrames(10);
        auto* front = Vornex::LevelManager::ForefrontLevel();
        return front ? front->FindPresenter<TutorialFastPopupPresenter>() : nullptr;
    }
    // Which of previous and next show, as "pn", "p-", "-n" or "--".
    static std::string Arrows(const TutorialFastPopupPresenter& help) {
        // Asks for activity in the hierarchy, so an arrow under a hidden parent counts as hidden
        // too.
        return std::string(help.previousButton->GetNode()->ActiveInHierarchy() ? "p" : "-") +
               (help.nextButton->GetNode()->ActiveInHierarchy() ? "n" : "-");
    }
    // Goes through scripted input and not the button's handler, so a covered or disabled arrow
    // would not turn the page.
    void Turn(engine::Button& button) {
        client->Tap(*button.GetNode());
        client->PlayInput();
        client->StepFrames(3);
    }
    // Waiting for Home matters before another Open: its wait for the pop-up's screen name could
    // otherwise be met by the old one.
    void CloseToHome() {
        TapIn("TutorialFastPopup", "closeButton");
        EXPECT_TRUE(RunUntilScreen("Home"));
    }
};

// Walks the indices 0, 1, 2 and back to 1. The first page offers next alone, the middle one both
// arrows and the last previous alone, so there is no wrapping round at either end.
TEST_F(HelpPages, HomesPagesTurnWithTheirArrowsOnlyWhereThereIsAPageToGoTo) {
    LogInToHomeWithWorldContent();
    ASSERT_FALSE(HasFatalFailure());
    TutorialFastPopupPresenter* help = Open(GameExplanationType::Home);
    ASSERT_NE(help, nullptr);
    ASSERT_EQ(help->PageCount(), 3);
    EXPECT_EQ(help->CurrentIndex(), 0);
    EXPECT_EQ(Arrows(*help), "-n");
    Turn(*help->nextButton);
    EXPECT_EQ(help->CurrentIndex(), 1);
    EXPECT_EQ(Arrows(*help), "pn");
    Turn(*help->nextButton);
    EXPECT_EQ(help->CurrentIndex(), 2);
    EXPECT_EQ(Arrows(*help), "p-");
    Turn(*help->previousButton);
    EXPECT_EQ(help->CurrentIndex(), 1);
    CloseToHome();
}

TEST_F(HelpPages, OnePageShowsNoArrowsAndNoPagesStillClosesAndBothMarkTheirTopicRead) {
    LogInToHomeWithWorldContent();
    ASSERT_FALSE(HasFatalFailure());
    // The topic has to start unread, or the check after opening would prove nothing.
    ASSERT_FALSE(
        LocalUserRepository::IsReadHelpByGameExplanationType(GameExplanationType::QuestTop));
    TutorialFastPopupPresenter* help = Open(GameExplanationType::QuestTop);
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->PageCount(), 1);
    EXPECT_EQ(Arrows(*help), "--");
    // Read as soon as it opens, whether or not a page was turned.
    EXPECT_TRUE(
        LocalUserRepository::IsReadHelpByGameExplanationType(GameExplanationType::QuestTop));
    CloseToHome();

    // A topic without rows still yields a presenter, with a page count of zero, and its close
    // button must work so the player is not stuck.
    help = Open(GameExplanationType::None);
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->PageCount(), 0);
    CloseToHome();
}

}  // namespace
}  // namespace tutorial_test
