// The device back key: on Home it asks to return to the title, on the title to quit; in a
// fade, a battle or scenario scene, over a dialog or a pop-up it does nothing.
#include <gtest/gtest.h>

#include "engine/runtime/Application.h"
#include "framework/screens/FadeManager.h"
#include "game/bridges/AndroidBackButtonHandler.h"
#include "game/shell/ui/dialogs/AlertDialogUtility.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"
#include "tests/game/profile/ProfileFixture.h"

namespace {

using Tarvik::AndroidBackButtonHandler;

// Presses the back key on a client set to Android and checks which question appears, or that none
// does. The tests bring the client to a screen, press, then match the open dialog's title and
// message; button 2 is yes and button 3 is no. The last test walks one session through the states
// where the key must stay silent, putting Home back after each, so its steps depend on their
// order.
class BackKey : public profile_test::ProfileFixture {
protected:
    void SetUp() override { engine::Application::SetPlatform(engine::RuntimePlatform::Android); }
    void PressBack() {
        client->PressBack();
        client->PlayInput();
    }
    bool Asked(const char* message) {
        return DialogUp() && DialogTitle() == "確 認" && DialogMessage() == message;
    }
    // Waits 30 frames before looking, so a question that opens late is still caught. Any dialog
    // counts, so a test must dismiss its own before calling this.
    bool NothingAsked() {
        client->StepFrames(30);
        return !client->AnyDialogOnScreen();
    }
};

TEST_F(BackKey, OnHomeNoStaysWithInputOnAndYesGoesToTheTitle) {
    LogInToHome();
    ASSERT_TRUE(Settled("Home"));
    EXPECT_TRUE(AndroidBackButtonHandler::IsListening());
    PressBack();
    ASSERT_TRUE(Asked(AndroidBackButtonHandler::kHomeMessage));
    Answer(3);
    ASSERT_TRUE(Settled("Home"));
    // Answering no must also leave input switched on, not just keep Home in place.
    EXPECT_TRUE(Vornex::LevelManager::GetActiveEventSystem());

    PressBack();
    ASSERT_TRUE(Asked(AndroidBackButtonHandler::kHomeMessage));
    Answer(2);
    ASSERT_TRUE(client->RunUntil([this] { return TitleReady(); }, kPatientFrames));
    EXPECT_EQ(Vornex::LevelManager::CommonLevel(), nullptr);
}

TEST_F(BackKey, OnTheTitleItOffersToQuit) {
    Boot();
    ASSERT_TRUE(TitleReady());
    PressBack();
    ASSERT_TRUE(Asked(AndroidBackButtonHandler::kTitleMessage));
    Answer(3);
    EXPECT_FALSE(engine::Application::QuitRequested());
    // The second press shows that a no leaves the key working, so the question can be asked again.
    PressBack();
    ASSERT_TRUE(Asked(AndroidBackButtonHandler::kTitleMessage));
    ASSERT_TRUE(client->PressDialogButton(2));
    ASSERT_TRUE(client->RunUntil([] { return engine::Application::QuitRequested(); }, 600));
}

TEST_F(BackKey, ADialogAPopUpAFadeAndABattleOrScenarioSceneKeepItSilent) {
    LogInToHome();
    ASSERT_TRUE(Settled("Home"));

    // A dialog takes the key itself (its No), and no question follows.
    Vornex::AlertDialog* dialog = Tarvik::AlertDialogUtility::ShowDialogYesNo("確 認", "テスト");
    ASSERT_TRUE(DialogUp());
    client->StepFrames(2);
    PressBack();
    client->StepFrames(30);
    // The key chose button 3 on the dialog already open, and the count of one shows that no
    // question was stacked on top of it.
    EXPECT_EQ(dialog->SelectedButtonId(), 3);
    EXPECT_EQ(client->OpenDialogs().size(), 1u);
    dialog->Dismiss();
    EXPECT_TRUE(NothingAsked());

    // A pop-up over Home is not Home.
    Vornex::LevelManager::PushSubLevel(Tarvik::LevelConfigFor(Tarvik::LevelState::Notice), true);
    ASSERT_TRUE(Settled("Notice"));
    PressBack();
    EXPECT_TRUE(NothingAsked());
    Vornex::LevelManager::PopSubLevel();
    ASSERT_TRUE(Settled("Home"));

    // While the screen fades.
    Vornex::LevelManager::Get().StartCoroutine(Vornex::FadeManager::FadeOut());
    // Waits for the fade to be running before checking the handler; checked earlier, the result
    // would say nothing about fading.
    ASSERT_TRUE(client->RunUntil([] { return Vornex::FadeManager::IsFading(); }, 60));
    EXPECT_FALSE(AndroidBackButtonHandler::IsListening());
    ASSERT_TRUE(client->RunUntil([] { return !Vornex::FadeManager::IsFading(); }, kPatientFrames));
    // Fades back in so that Home can settle and the handler listens again before the scene checks.
    Vornex::LevelManager::Get().StartCoroutine(Vornex::FadeManager::FadeIn());
    ASSERT_TRUE(client->RunUntil([] { return !Vornex::FadeManager::IsFading(); }, kPatientFrames));
    ASSERT_TRUE(Settled("Home"));
    EXPECT_TRUE(AndroidBackButtonHandler::IsListening());

    // In the battle and scenario scenes (the screen stack survives the scene change).
    for (const char* scene : {"TarvikScenario", "TarvikBattle"}) {
        SCOPED_TRACE(scene);
        engine::Scene* main = client->Runtime().ActiveScene();
        // Loaded additively, so the main scene and its screens stay; what changes for the handler
        // is which scene is active.
        engine::Scene* loaded = client->Runtime().LoadScene(scene, engine::LoadSceneMode::Additive);
        ASSERT_NE(loaded, nullptr);
        client->Runtime().SetActiveScene(loaded);
        EXPECT_FALSE(AndroidBackButtonHandler::IsListening());
        // Makes the main scene active again before the unload, so the scene being removed is not
        // the active one and the next pass starts from the same state.
        client->Runtime().SetActiveScene(main);
        client->Runtime().UnloadScene(scene);
        client->StepFrames(2);
    }
}

}  // namespace
