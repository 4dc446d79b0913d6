// The game's ready-made dialogs: one template, window animations, press feedback, sounds, labels.
#pragma once

#include <functional>
#include <string>

#include "engine/task/Task.h"
#include "framework/screens/AlertDialog.h"

namespace Tarvik {

class AlertDialogUtility {
public:
    AlertDialogUtility() = delete;

    using Action = Vornex::AlertDialog::Action;

    static constexpr const char* kTemplatePath = "CanvasPopup/00_Canvas_Popup";
    static constexpr const char* kOpenState = "common_menu_window_open_00";
    static constexpr const char* kCloseState = "common_menu_window_close_00";
    static constexpr float kButtonTweenSeconds = 0.1f;

    // "とじる", "は　い" (with an ideographic space), "いいえ"; empty for any other type.
    static std::string AlertButtonLabel(Vornex::AlertButtonType alertType);

    // Input off, open sound, a fresh dialog with its hooks, title and message; not shown.
    static Vornex::AlertDialog* CreateAlertDialogBase(const std::string& title,
                                                      const std::string& message);
    static Vornex::AlertDialog* ShowDialogOk(const std::string& title, const std::string& message);
    static Vornex::AlertDialog* ShowDialogYesNo(const std::string& title,
                                                const std::string& message,
                                                const std::string& positiveLabel = "");
    static Vornex::AlertDialog* ShowDialog(const std::string& title, const std::string& message,
                                           const std::string& buttonName, Action clickActioin);
    static Vornex::AlertDialog* ShowDialog(const std::string& title, const std::string& message,
                                           const std::string& positiveButtonName,
                                           const std::string& negativeButtonName,
                                           Action clickPositiveActioin,
                                           Action clickNegativeActioin);
    static void ShowDialogOkWithoutReturn(const std::string& title, const std::string& message);
    static void ShowHttpErrorDialog(const std::string& error);
    static Vornex::AlertDialog* ShowHttpErrorRetryDialog(const std::string& message);
    static Vornex::AlertDialog* ShowDownloadErrorRetryDialog();
    static Vornex::AlertDialog* ShowDialogGoTitle(const std::string& message = "");

    // The closing animation the dismiss flow waits for.
    static engine::Task StartAlertDialogDismissing(Vornex::AlertDialog* alert);

    // What "back to the title" does; the boot points it at the level utility's GoTitleLevel.
    static void SetGoTitleLevel(std::function<void()> goTitleLevel);
    // Back to the title through what the boot set; nothing before it is set.
    static void GoTitleLevel();

private:
    static std::function<void()>& GoTitleLevelSlot();
};

}  // namespace Tarvik
