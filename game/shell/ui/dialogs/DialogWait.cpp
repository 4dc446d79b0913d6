/*
 * Shows a preset dialog at the call and returns a task that waits for a choice, dismisses the
 * dialog and ends once its object is gone.
 */
#include "game/shell/ui/dialogs/DialogWait.h"

#include "framework/screens/AlertDialog.h"
#include "game/shell/ui/dialogs/AlertDialogUtility.h"

namespace Tarvik {

namespace {
engine::Task WaitAndDismiss(engine::Ref<Vornex::AlertDialog> dialog, std::shared_ptr<bool> yes) {
    co_await Vornex::AlertDialog::WaitForSelect(dialog.Get());
    // If the dialog is destroyed from outside during the wait, *yes keeps the value the caller
    // gave it.
    if (!dialog) co_return;
    if (yes) *yes = dialog->SelectedButtonId() == static_cast<int>(Vornex::AlertButtonType::Yes);
    dialog->Dismiss();
    auto gone = [dialog] { return !dialog; };
    co_await engine::WaitUntil(gone);
}
}  // namespace

engine::Task DialogWait::ShowOk(std::string title, std::string message) {
    return WaitAndDismiss(engine::Ref(AlertDialogUtility::ShowDialogOk(title, message)), nullptr);
}

engine::Task DialogWait::ShowYesNo(std::string title, std::string message,
                                   std::shared_ptr<bool> yes) {
    return WaitAndDismiss(engine::Ref(AlertDialogUtility::ShowDialogYesNo(title, message)),
                          std::move(yes));
}

}  // namespace Tarvik
