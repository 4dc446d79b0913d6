/*
 * Shows the alert dialog presets through real input and checks their texts, button ids, sounds and
 * lifetime. A preset builds the dialog, Show activates it and plays the open sound, a scripted tap
 * or back key records the chosen id, and Dismiss starts the closing animation. The fixture
 * subscribes to the sound manager and gathers clip names in one list, which the tests compare or
 * clear between dialogs. The later tests count frames to show that a dismissed dialog exists until
 * its close state has run out.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "game/shell/ui/dialogs/AlertDialogUtility.h"
#include "game/sound/SoundManager.h"
#include "tests/framework/screens/DialogFixture.h"
#include "tests/game/sound/SoundTestRows.h"

using Tarvik::AlertDialogUtility;
using Vornex::AlertButtonType;
using Vornex::AlertDialog;

namespace {

class DialogPresets : public ::testing::Test, public tarvik_test::DialogFixture {
protected:
    void SetUp() override {
        // The sound rows come first because the subscription hangs on the manager that this call
        // returns.
        auto* sound = tarvik_test::UseSoundRows({"se_open_001", "se_ok_001", "se_close_001"}, 0.5f);
        played = sound->OnPlayAsObservable().Subscribe(
            [this](const std::string& c) { sounds.push_back(c); });
    }
    // The callback captures `this`, so it is cut off while the fixture's list of sounds still
    // exists.
    void TearDown() override { played.Dispose(); }

    static std::string Title(AlertDialog* a) { return a->titleText->GetText(); }
    static std::string Message(AlertDialog* a) { return a->messageText->GetText(); }
    // The defaulted comparison lets whole button rows be checked with one EXPECT_EQ, so a wrong
    // id, label or order fails the row.
    struct Button {
        int id;
        std::string label;
        bool operator==(const Button&) const = default;
    };
    static std::vector<Button> Buttons(AlertDialog* a) {
        std::vector<Button> out;
        for (auto& i : a->ButtonInfoList()) out.push_back({i.Id, i.Button->labelText->GetText()});
        return out;
    }
    // Finds a dialog whose preset call gives the test no pointer. At least one dialog must be
    // open, as back() on an empty list is undefined.
    AlertDialog* Newest() { return Vornex::AlertDialogManager::Instance()->Alerts().back(); }

    std::vector<std::string> sounds;
    engine::rx::Disposable played;
};

TEST_F(DialogPresets, ButtonLabels) {
    EXPECT_EQ(AlertDialogUtility::AlertButtonLabel(AlertButtonType::Ok), "とじる");
    // This line and the next expect the same string. The escape makes the full-width space
    // visible, which in the literal form is easily mistaken for an ordinary one.
    EXPECT_EQ(AlertDialogUtility::AlertButtonLabel(AlertButtonType::Yes), "は\u3000い");
    EXPECT_EQ(AlertDialogUtility::AlertButtonLabel(AlertButtonType::Yes), "は　い");
    EXPECT_EQ(AlertDialogUtility::AlertButtonLabel(AlertButtonType::No), "いいえ");
    EXPECT_EQ(AlertDialogUtility::AlertButtonLabel(AlertButtonType::None), "");
}

TEST_F(DialogPresets, TitlesMessagesAndButtonsOfEveryPreset) {
    // `show` is a std::function so that a row can either pass on the preset's returned dialog or
    // run the preset and then look the dialog up.
    struct Row {
        const char* name;
        std::function<AlertDialog*()> show;
        std::string title;
        std::string message;
        std::vector<Button> buttons;
    };
    // Captures the fixture and is copied into the two rows that look the dialog up after the call.
    auto newest = [this] { return Newest(); };
    const std::vector<Row> rows = {
        {"ShowDialogOk",
         [] { return AlertDialogUtility::ShowDialogOk("t", "m"); },
         "t",
         "m",
         {{1, "とじる"}}},
        {"ShowDialogYesNo",
         [] { return AlertDialogUtility::ShowDialogYesNo("t", "m"); },
         "t",
         "m",
         {{3, "いいえ"}, {2, "は　い"}}},
        {"ShowDialogYesNo label",
         [] { return AlertDialogUtility::ShowDialogYesNo("t", "m", "購入する"); },
         "t",
         "m",
         {{3, "いいえ"}, {2, "購入する"}}},
        {"ShowDialog one",
         [] { return AlertDialogUtility::ShowDialog("t", "m", "b", nullptr); },
         "t",
         "m",
         {{1, "b"}}},
        {"ShowDialog two",
         [] { return AlertDialogUtility::ShowDialog("t", "m", "pos", "neg", nullptr, nullptr); },
         "t",
         "m",
         {{1, "neg"}, {2, "pos"}}},
        {"ShowDialogOkWithoutReturn",
         [newest] {
             AlertDialogUtility::ShowDialogOkWithoutReturn("t", "m");
             return newest();
         },
         "t",
         "m",
         {{1, "とじる"}}},
        {"ShowHttpErrorDialog",
         [newest] {
             AlertDialogUtility::ShowHttpErrorDialog("err");
             return newest();
         },
         "確 認",
         "err",
         {{1, "とじる"}}},
        {"ShowHttpErrorRetryDialog",
         [] { return AlertDialogUtility::ShowHttpErrorRetryDialog("通信に失敗しました"); },
         "リトライ",
         "通信に失敗しました",
         {{1, "リトライする"}}},
        {"ShowDownloadErrorRetryDialog",
         [] { return AlertDialogUtility::ShowDownloadErrorRetryDialog(); },
         "通信エラー",
         "ダウンロードに失敗しました\nリトライしますか？",
         {{1, "は　い"}}},
        {"ShowDialogGoTitle empty",
         [] { return AlertDialogUtility::ShowDialogGoTitle(""); },
         "確 認",
         "タイトルへ戻ります\n\nよろしいですか？",
         {{1, "は　い"}}},
        {"ShowDialogGoTitle text",
         [] { return AlertDialogUtility::ShowDialogGoTitle("x"); },
         "確 認",
         "x",
         {{1, "は　い"}}},
    };
    for (const Row& row : rows) {
        // Without this the list would still hold the previous row's open sound, and the check for
        // exactly one sound would fail from the second row on.
        sounds.clear();
        Tarvik::SoundManager::StopAllSE();  // the effect pool is fixed: free it per preset
        AlertDialog* a = row.show();
        ASSERT_NE(a, nullptr) << row.name;
        EXPECT_EQ(Title(a), row.title) << row.name;
        EXPECT_EQ(Message(a), row.message) << row.name;
        EXPECT_EQ(Buttons(a), row.buttons) << row.name;
        EXPECT_TRUE(a->GetNode()->ActiveSelf()) << row.name;
        EXPECT_EQ(sounds, (std::vector<std::string>{"se_open_001"})) << row.name;
    }
    // The bare base has no buttons and stays inactive; both the buttons and Show are left to the
    // caller.
    AlertDialog* base = AlertDialogUtility::CreateAlertDialogBase("t", "m");
    EXPECT_TRUE(base->ButtonInfoList().empty());
    EXPECT_FALSE(base->GetNode()->ActiveSelf());
}

// Input goes off when the dialog is created, not when it appears, so code that builds a dialog by
// hand has to reach Show to get input back. AddPositiveButton returns the dialog, which is what
// allows the chained call.
TEST_F(DialogPresets, CreatingSwitchesInputOffUntilShow) {
    AlertDialog* a = AlertDialogUtility::CreateAlertDialogBase("t", "m");
    EXPECT_FALSE(Vornex::LevelManager::GetActiveEventSystem());
    a->AddPositiveButton("ok", 1)->Show();
    EXPECT_TRUE(Vornex::LevelManager::GetActiveEventSystem());
}

TEST_F(DialogPresets, YesNoAnswersAndSounds) {
    AlertDialog* a = AlertDialogUtility::ShowDialogYesNo("t", "m");
    // The back key answers with the negative id 3 but adds no sound and leaves the dialog open, so
    // the tap that follows can still replace the answer with 2.
    Back();
    EXPECT_EQ(a->SelectedButtonId(), 3);
    EXPECT_EQ(sounds, (std::vector<std::string>{"se_open_001"}));
    // The second argument is a list index, not an id: index 1 is the positive button, whose id is
    // 2.
    Tap(a, 1);
    EXPECT_EQ(a->SelectedButtonId(), 2);
    EXPECT_EQ(sounds.back(), "se_ok_001");

    AlertDialog* ok = AlertDialogUtility::ShowDialogOk("t", "m");
    Tap(ok, 0);
    EXPECT_EQ(ok->SelectedButtonId(), 1);
    EXPECT_EQ(sounds.back(), "se_close_001");
    EXPECT_FALSE(ok->HasDismissed());  // the caller dismisses
}

TEST_F(DialogPresets, TwoButtonDialogBackKeyRunsNeitherAction) {
    int runs = 0;
    AlertDialog* a = AlertDialogUtility::ShowDialog(
        "t", "m", "pos", "neg", [&runs](AlertDialog*) { ++runs; },
        [&runs](AlertDialog*) { ++runs; });
    // The two buttons of this preset have the ids 1 and 2, so the 3 left by the back key matches
    // neither, and neither callback may run.
    Back();
    EXPECT_EQ(a->SelectedButtonId(), 3);
    EXPECT_EQ(runs, 0);
}

TEST_F(DialogPresets, PressScalesTheButtonAndGoTitleDismissesThenGoesBack) {
    int wentToTitle = 0;
    // The callback is held by the utility rather than by the dialog, and it refers to a local
    // counter. It is reset at the end of the test so that it cannot outlive that counter.
    AlertDialogUtility::SetGoTitleLevel([&wentToTitle] { ++wentToTitle; });
    AlertDialog* a = AlertDialogUtility::ShowDialogGoTitle();
    // Turns false once the dialog is destroyed, which the raw pointer cannot show.
    engine::Ref<AlertDialog> ref(a);
    engine::Node* button = a->ButtonInfoList()[0].Button->GetNode();
    // The press is held for 12 frames and the scale read after 10, while the button is still down.
    input.PressAndHold(engine::ScriptedInput::ScreenPointOf(*button), 12);
    rt.StepFrames(10);
    EXPECT_NEAR(button->LocalScale().x, 0.9f, 1e-3);
    EXPECT_NEAR(button->LocalScale().z, 1.0f, 1e-3);
    // Plays the release. The title callback has already run by the next line, without waiting for
    // the closing animation.
    Play();
    EXPECT_EQ(wentToTitle, 1);
    rt.StepFrames(20);  // the window's close animation lasts 0.25 s
    EXPECT_FALSE(ref);
    AlertDialogUtility::SetGoTitleLevel(nullptr);
}

TEST_F(DialogPresets, WindowOpensOnShowAndTheDialogStaysUntilItsCloseAnimationEnds) {
    AlertDialog* a = AlertDialogUtility::CreateAlertDialogBase("t", "m");
    auto* animator = a->GetNode()->AddComponent<engine::Animator>();
    animator->SetController(engine::AnimatorController::LoadFromFile(
        std::string(TARVIK_TEST_ASSETS) + "/window_animator.json"));
    a->AddPositiveButton("ok", [](AlertDialog* d) { d->Dismiss(); });
    a->Show();
    rt.Step();  // a played state starts at the animator's next update
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName(AlertDialogUtility::kOpenState));
    // Lets the opening finish, so the tap meets a window at rest.
    rt.StepFrames(40);

    engine::Ref<AlertDialog> ref(a);
    Tap(a, 0);
    ASSERT_TRUE(a->HasDismissed());
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName(AlertDialogUtility::kCloseState));
    // At 60 frames a second, 8 frames are about 0.13 s, so the close state is still playing. The
    // 12 that follow make 20 frames, about 0.33 s, which is past its end.
    rt.StepFrames(8);  // the close state lasts 0.25 s
    ASSERT_TRUE(ref);
    EXPECT_TRUE(Vornex::AlertDialogManager::IsShow());
    rt.StepFrames(12);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(Vornex::AlertDialogManager::IsShow());
}

// Uses the animator that comes with the dialog's own "window" child, where the previous test adds
// one to the root node.
TEST_F(DialogPresets, TheTemplateWindowOpensOnShowAndHoldsTheDialogUntilItHasClosed) {
    AlertDialog* a =
        AlertDialogUtility::ShowDialog("t", "m", "ok", [](AlertDialog* d) { d->Dismiss(); });
    auto* animator = a->GetNode()->GetComponentInChildren<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->GetNode()->Name(), "window");
    rt.Step();
    engine::AnimatorStateInfo open = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(open.IsName(AlertDialogUtility::kOpenState));
    EXPECT_FLOAT_EQ(open.length, 0.25f);
    EXPECT_FALSE(open.loop);
    rt.StepFrames(30);

    engine::Ref<AlertDialog> ref(a);
    Tap(a, 0);
    ASSERT_TRUE(a->HasDismissed());
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName(AlertDialogUtility::kCloseState));
    int frames = 0;
    // Ends by itself when the dialog is destroyed; the limit of 60 keeps a dialog that never
    // closes from hanging the test. The manager has to report a dialog as shown for as long as the
    // reference is alive.
    for (; ref && frames < 60; ++frames) {
        EXPECT_TRUE(Vornex::AlertDialogManager::IsShow());
        rt.Step();
    }
    EXPECT_FALSE(ref);
    EXPECT_FALSE(Vornex::AlertDialogManager::IsShow());
    // 0.25 s at 60 frames a second, give or take the frames the close takes to start and end.
    EXPECT_GE(frames, 12);
    EXPECT_LE(frames, 16);
}

TEST_F(DialogPresets, AnAnimatorOnAHiddenNodeDoesNotHoldTheDialogOpen) {
    AlertDialog* a = AlertDialogUtility::CreateAlertDialogBase("t", "m");
    // Only the hidden animator is left once the template's window animator goes.
    engine::DestroyImmediate(a->GetNode()->Find("window")->GetComponent<engine::Animator>());
    engine::Node* hidden = engine::Node::Create("hidden_effect", a->GetNode());
    hidden->SetActive(false);
    hidden->AddComponent<engine::Animator>()->SetController(
        engine::AnimatorController::LoadFromFile(std::string(TARVIK_TEST_ASSETS) +
                                                 "/window_animator.json"));
    a->AddPositiveButton("ok", [](AlertDialog* d) { d->Dismiss(); });
    a->Show();
    engine::Ref<AlertDialog> ref(a);
    Tap(a, 0);
    // The close state would take about 15 frames, so a dialog gone after 2 proves that the hidden
    // animator was not waited for.
    rt.StepFrames(2);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(Vornex::AlertDialogManager::IsShow());
}

}  // namespace
