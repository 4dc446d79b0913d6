/*
 * Turns a press of the back key into a yes/no question and, on Yes, into leaving the current
 * screen. Update filters the press through IsListening and the current level state, then starts
 * one of two tasks that both end in Ask. The asking_ flag spans the whole question, so a second
 * press cannot start another one.
 */
#include "game/bridges/AndroidBackButtonHandler.h"

#include "engine/input/Input.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Runtime.h"
#include "framework/ext/ExEnum.h"
#include "framework/screens/AlertDialogManager.h"
#include "framework/screens/FadeManager.h"
#include "framework/screens/LevelManager.h"
#include "game/shell/core/enums/LevelState.h"
#include "game/shell/core/enums/SceneEnum.h"
#include "game/shell/ui/dialogs/AlertDialogUtility.h"
#include "game/shell/ui/presenter/LevelUtility.h"

namespace Tarvik {

void AndroidBackButtonHandler::Awake() {
    // Keeps the node across scene loads, so the handler is still there after the level changes.
    engine::DontDestroyOnLoad(GetNode());
}

bool AndroidBackButtonHandler::IsListening() {
    auto* manager = Vornex::LevelManager::ExistingInstance();
    if (!manager || !manager->IsStarted() || Vornex::LevelManager::IsTransitioningLevel() ||
        !Vornex::LevelManager::GetActiveEventSystem())
        return false;
    if (Vornex::FadeManager::IsFading()) return false;
    // Scenes are matched by the enumerator's name, so a scene must be called exactly like its
    // enumerator. With no active scene this test is passed over and the dialog check decides.
    if (engine::Scene* scene = engine::Runtime::Get().ActiveScene()) {
        const std::string& name = scene->Name();
        if (name == Vornex::ExEnum::NameOf(SceneEnum::TarvikScenario) ||
            name == Vornex::ExEnum::NameOf(SceneEnum::TarvikBattle))
            return false;
    }
    // A dialog answers the key itself.
    return !Vornex::AlertDialogManager::IsShow();
}

void AndroidBackButtonHandler::Update() {
    // asking_ covers the frame in which Ask has begun but its dialog is not up yet, when a check
    // for an open dialog could not hold the key back.
    if (asking_ || !engine::Input::BackKeyDown() || !IsListening()) return;
    // The front screen, pop-ups included: a pop-up over Home is not Home.
    if (Vornex::LevelManager::SubLevelCount() > 0) return;
    const std::string state = Vornex::LevelManager::CurrentStateName();
    if (state == ToString(LevelState::Home))
        process_ = StartCoroutine(ProcessOnHome());
    else if (state == ToString(LevelState::Title))
        process_ = StartCoroutine(ProcessOnTitle());
}

engine::Task AndroidBackButtonHandler::ProcessOnHome() {
    return Ask(engine::Ref(this), false);
}

engine::Task AndroidBackButtonHandler::ProcessOnTitle() {
    return Ask(engine::Ref(this), true);
}

void AndroidBackButtonHandler::Destroy() {
    process_.Stop();
    // A stopped Ask never reaches its own reset, and with asking_ left true Update would return
    // early from then on.
    asking_ = false;
}

engine::Task AndroidBackButtonHandler::Ask(engine::Ref<AndroidBackButtonHandler> self,
                                           bool onTitle) {
    if (self) self->asking_ = true;
    Vornex::LevelManager::SetActiveEventSystem(false);
    // The dialog answers the back key itself: shown in the key's own frame it would take this
    // press as its No.
    co_await engine::NextFrame();
    // Without a dialog the answer counts as No, because yes needs both a dialog and its Yes
    // button. The choice is read before Dismiss.
    engine::Ref<Vornex::AlertDialog> dialog(
        AlertDialogUtility::ShowDialogYesNo(kTitle, onTitle ? kTitleMessage : kHomeMessage));
    co_await Vornex::AlertDialog::WaitForSelect(dialog.Get());
    const bool yes =
        dialog && dialog->SelectedButtonId() == static_cast<int>(Vornex::AlertButtonType::Yes);
    if (dialog) dialog->Dismiss();
    // Restored ahead of the early return, so answering No gives input back too.
    Vornex::LevelManager::SetActiveEventSystem(true);
    // The handler may be gone after the waits, hence the second test of self.
    if (self) self->asking_ = false;
    if (!yes) co_return;
    if (onTitle)
        engine::Application::Quit();
    else
        LevelUtility::GoTitleLevel();
}

}  // namespace Tarvik
