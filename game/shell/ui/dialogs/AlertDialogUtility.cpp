/*
 * Builds the game's alert dialogs from one template and returns them or leaves them on screen
 * ready for a tap. The presets start from CreateAlertDialogBase, which wires sounds, animations
 * and press feedback, then add their buttons and call Show. A button carries either an integer id,
 * where the code holding the dialog reads the choice and dismisses it, or an action that runs on
 * the click. Dismissing goes through StartAlertDialogDismissing, which holds the flow until the
 * close animation is over. The only state kept here is the title callback, without which
 * GoTitleLevel has no effect.
 */
#include "game/shell/ui/dialogs/AlertDialogUtility.h"

#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/core/Node.h"
#include "engine/rx/Observable.h"
#include "framework/screens/AlertDialogLoader.h"
#include "framework/screens/AlertDialogManager.h"
#include "framework/screens/LevelManager.h"
#include "game/shell/core/constants/GameConstants.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

using Vornex::AlertButtonType;
using Vornex::AlertDialog;

namespace {

// An int argument picks the button overload that takes an id; a callable picks the one that takes
// an action.
constexpr int kOk = static_cast<int>(AlertButtonType::Ok);
constexpr const char* kConfirmTitle = "確 認";

void PlaySound(SoundNameEnum sound) {
    SoundManager::Instance()->Play(SoundNameEnumExtensions::ClipName(sound));
}

// Active nodes only: an animator on a hidden node never plays, and the close wait would not end.
engine::Animator* FirstAnimator(AlertDialog* alert) {
    engine::Node* node = alert ? alert->GetNode() : nullptr;
    return node ? node->GetComponentInChildren<engine::Animator>() : nullptr;
}

// For buttons that close their dialog themselves, so the caller has no Dismiss to make.
void DismissAction(AlertDialog* alert) {
    alert->Dismiss();
}

}  // namespace

std::string AlertDialogUtility::AlertButtonLabel(AlertButtonType alertType) {
    switch (alertType) {
        case AlertButtonType::Ok:
            return "とじる";
        case AlertButtonType::Yes:
            return "は\u3000い";
        case AlertButtonType::No:
            return "いいえ";
        default:
            return {};
    }
}

// A function-local static is built on first use, so the setter may run during static
// initialisation of another unit without meeting an unbuilt object.
std::function<void()>& AlertDialogUtility::GoTitleLevelSlot() {
    static std::function<void()> goTitleLevel;
    return goTitleLevel;
}

void AlertDialogUtility::SetGoTitleLevel(std::function<void()> goTitleLevel) {
    GoTitleLevelSlot() = std::move(goTitleLevel);
}

void AlertDialogUtility::GoTitleLevel() {
    if (auto& goTitle = GoTitleLevelSlot()) goTitle();
}

AlertDialog* AlertDialogUtility::CreateAlertDialogBase(const std::string& title,
                                                       const std::string& message) {
    Vornex::AlertDialogManager::SetSoundPlayer(
        [](const std::string& clipName) { SoundManager::Instance()->Play(clipName); });
    Vornex::LevelManager::SetActiveEventSystem(false);
    PlaySound(SoundNameEnum::SeOpen001);
    AlertDialog* alert = Vornex::AlertDialogLoader::Load(kTemplatePath);
    // The hooks go on before the presets call Show, so the opening animation is not missed. A
    // dialog without an active animator gets no animation.
    alert->OnShow([](AlertDialog* shown) {
        if (engine::Animator* animator = FirstAnimator(shown)) animator->Play(kOpenState);
    });
    alert->OnDismiss(&AlertDialogUtility::StartAlertDialogDismissing);
    alert->SetTitle(title)->SetMessage(message);
    alert->SetTapDownAction([](engine::Node* pressed) {
        engine::Tweens::Scale(pressed, GameConstants::Vector::TapDownDefaultVector,
                              kButtonTweenSeconds);
    });
    alert->SetTapUpAction([](engine::Node* released) {
        engine::Tweens::Scale(released, GameConstants::Vector::TapUpDefaultVecor,
                              kButtonTweenSeconds);
    });
    return alert;
}

engine::Task AlertDialogUtility::StartAlertDialogDismissing(AlertDialog* alert) {
    engine::Animator* found = FirstAnimator(alert);
    if (!found) co_return;
    // The raw pointer is used only up to the first suspension; the Ref tells after each frame
    // whether the animator still exists.
    engine::Ref<engine::Animator> animator(found);
    found->Play(kCloseState);
    co_await engine::NextFrame();
    if (!animator) co_return;
    // The state is read a frame after Play, once the animator has had an update to enter it; its
    // hash then identifies the closing state.
    const int playing = animator->GetCurrentAnimatorStateInfo(0).fullPathHash;
    while (animator) {
        engine::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
        // Ends when another state has taken over or one full pass is done. For a 0.5 s clip, 0.25
        // s reads as 0.5 and waits on, while 0.5 s reads as 1.0 and ends; a looping clip counts
        // past 1 and so ends too.
        if (info.fullPathHash != playing || info.normalizedTime >= 1.0f) co_return;
        co_await engine::NextFrame();
    }
}

// The button only carries an id: whoever called waits for the choice and dismisses the dialog, as
// DialogWait does.
AlertDialog* AlertDialogUtility::ShowDialogOk(const std::string& title,
                                              const std::string& message) {
    return CreateAlertDialogBase(title, message)
        ->AddPositiveButton(AlertButtonLabel(AlertButtonType::Ok), kOk)
        ->Show();
}

AlertDialog* AlertDialogUtility::ShowDialogYesNo(const std::string& title,
                                                 const std::string& message,
                                                 const std::string& positiveLabel) {
    // A custom label changes the text alone: with "OK" the positive button still reports the Yes
    // id, so code comparing ids is unaffected.
    return CreateAlertDialogBase(title, message)
        ->AddNegativeButton(AlertButtonLabel(AlertButtonType::No),
                            static_cast<int>(AlertButtonType::No))
        ->AddPositiveButton(
            positiveLabel.empty() ? AlertButtonLabel(AlertButtonType::Yes) : positiveLabel,
            static_cast<int>(AlertButtonType::Yes))
        ->Show();
}

AlertDialog* AlertDialogUtility::ShowDialog(const std::string& title, const std::string& message,
                                            const std::string& buttonName, Action clickActioin) {
    return CreateAlertDialogBase(title, message)
        ->AddPositiveButton(buttonName, std::move(clickActioin))
        ->Show();
}

AlertDialog* AlertDialogUtility::ShowDialog(const std::string& title, const std::string& message,
                                            const std::string& positiveButtonName,
                                            const std::string& negativeButtonName,
                                            Action clickPositiveActioin,
                                            Action clickNegativeActioin) {
    return CreateAlertDialogBase(title, message)
        ->AddNegativeButton(negativeButtonName, std::move(clickNegativeActioin))
        ->AddPositiveButton(positiveButtonName, std::move(clickPositiveActioin))
        ->Show();
}

void AlertDialogUtility::ShowDialogOkWithoutReturn(const std::string& title,
                                                   const std::string& message) {
    CreateAlertDialogBase(title, message)
        ->AddPositiveButton(AlertButtonLabel(AlertButtonType::Ok), DismissAction)
        ->Show();
}

void AlertDialogUtility::ShowHttpErrorDialog(const std::string& error) {
    CreateAlertDialogBase(kConfirmTitle, error)
        ->AddPositiveButton(AlertButtonLabel(AlertButtonType::Ok), DismissAction)
        ->Show();
}

AlertDialog* AlertDialogUtility::ShowHttpErrorRetryDialog(const std::string& message) {
    // The click merely dismisses; trying again is up to the caller, which gets the dialog to
    // follow.
    return CreateAlertDialogBase("リトライ", message)
        ->AddPositiveButton("リトライする", DismissAction)
        ->Show();
}

AlertDialog* AlertDialogUtility::ShowDownloadErrorRetryDialog() {
    return CreateAlertDialogBase("通信エラー", "ダウンロードに失敗しました\nリトライしますか？")
        ->AddPositiveButton(AlertButtonLabel(AlertButtonType::Yes), DismissAction)
        ->Show();
}

AlertDialog* AlertDialogUtility::ShowDialogGoTitle(const std::string& message) {
    const std::string text =
        message.empty() ? std::string("タイトルへ戻ります\n\nよろしいですか？") : message;
    return CreateAlertDialogBase(kConfirmTitle, text)
        ->AddPositiveButton(AlertButtonLabel(AlertButtonType::Yes),
                            [](AlertDialog* alert) {
                                // The alert is not touched after Dismiss, and with no title
                                // callback set the click just closes the dialog.
                                alert->Dismiss();
                                GoTitleLevel();
                            })
        ->Show();
}

}  // namespace Tarvik
