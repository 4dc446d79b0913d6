#include "game/bridges/AndroidBackButtonHandler.h"

#include "engine/input/Input.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Runtime.h"
#include "framework/screens/AlertDialogManager.h"
#include "framework/screens/LevelManager.h"
#include "game/shell/dialogs/AlertDialogUtility.h"
#include "game/shell/presenter/LevelUtility.h"

namespace Tarvik {

void AndroidBackButtonHandler::Awake() {
    engine::DontDestroyOnLoad(GetNode());
}

void AndroidBackButtonHandler::Update() {
    if (asking_ || !engine::Input::BackKeyDown()) return;
    // A dialog takes the key itself; a screen in motion or without input ignores it.
    if (Vornex::AlertDialogManager::IsShow()) return;
    auto* manager = Vornex::LevelManager::ExistingInstance();
    if (!manager || !manager->IsStarted() || Vornex::LevelManager::IsTransitioningLevel() ||
        !Vornex::LevelManager::GetActiveEventSystem())
        return;
    if (Vornex::LevelManager::SubLevelCount() > 0) return;
    std::string state = Vornex::LevelManager::CurrentStateName();
    if (state != "Title" && state != "Home") return;
    asking_ = true;
    StartCoroutine(Ask(engine::Ref(this), state == "Title"));
}

engine::Task AndroidBackButtonHandler::Ask(engine::Ref<AndroidBackButtonHandler> self,
                                           bool onTitle) {
    engine::Ref<Vornex::AlertDialog> dialog(
        AlertDialogUtility::ShowDialogYesNo("確 認", onTitle ? kQuitMessage : kTitleMessage));
    co_await Vornex::AlertDialog::WaitForSelect(dialog.Get());
    bool yes =
        dialog && dialog->SelectedButtonId() == static_cast<int>(Vornex::AlertButtonType::Yes);
    if (dialog) dialog->Dismiss();
    if (self) self->asking_ = false;
    if (!yes) co_return;
    if (onTitle)
        engine::Application::Quit();
    else
        LevelUtility::GoTitleLevel();
}

}  // namespace Tarvik
