/*
 * Drives the web-page pop-up from setup to closing. The static push methods register a hook that
 * calls ShowOk or ShowYesNo on the loaded presenter, and both store the address through Setup. The
 * page itself opens only when the window's open animation reports its end, and the loading mark
 * stays until the page reports that it has loaded. Button presses go through Press, which runs the
 * caller's task or closes the pop-up. Every way out that destroys or hides the presenter meets in
 * LeavePage, where closing_ makes the hiding happen once.
 */
#include "game/profile/CommonWebviewPopupPresenter.h"

#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "framework/ext/ExSceneNode.h"
#include "framework/screens/LevelConfig.h"
#include "framework/screens/LevelManager.h"
#include "framework/screens/LevelManagerExtentions.h"
#include "game/bridges/WebViewManager.h"
#include "game/shell/core/constants/GameConstants.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

namespace {

void Play(SoundNameEnum sound) {
    SoundManager::Play(SoundNameEnumExtensions::ClipName(sound));
}

}  // namespace

// Common part of both forms. It binds the fields first, because every step after it, here and in
// the callers, tests them.
void CommonWebviewPopupPresenter::Setup(const std::string& titleText, const std::string& url) {
    SetFieldsFromSceneNodes();
    url_ = url;
    if (title) title->SetText(titleText);
    // Shown from the start; OnLoadedWebView takes it away.
    if (loading) loading->GetNode()->SetActive(true);
    if (commonWindowAnimatorController) {
        // The callback holds a Ref, not a bare this, so an animation that ends after the pop-up
        // was destroyed does nothing.
        engine::Ref<CommonWebviewPopupPresenter> self(this);
        commonWindowAnimatorController->onOpenAnimationComplete = [self] {
            if (CommonWebviewPopupPresenter* pop = self.Get()) pop->OnAnimationWindowAnimator();
        };
    }
}

engine::Task CommonWebviewPopupPresenter::ShowOk(const std::string& titleText,
                                                 const std::string& url,
                                                 const std::string& buttonTitle) {
    Setup(titleText, url);
    if (positiveButtonTitle) positiveButtonTitle->SetText(buttonTitle);
    if (negativeButton) Vornex::ExSceneNode::SafeSetActive(negativeButton->GetNode(), false);
    // Alone, the button stands in the middle of the window.
    if (positiveButton)
        if (auto* rect = positiveButton->GetNode()->GetComponent<engine::RectTransform>()) {
            // Only x changes; the button keeps its height in the layout.
            engine::Vector2 position = rect->AnchoredPosition();
            position.x = 0;
            rect->SetAnchoredPosition(position);
        }
    // A second call may replace the texts, but subscribing again would make one click run the
    // handler twice.
    if (!bound_) SubscribeButtonLoop(&CommonWebviewPopupPresenter::OnClickPositiveButton);
    bound_ = true;
    return {};
}

engine::Task CommonWebviewPopupPresenter::ShowYesNo(const std::string& titleText,
                                                    const std::string& url,
                                                    Action onClickPositiveButton,
                                                    Action onClickNegativeButton,
                                                    const std::string& positiveButtonTitleText,
                                                    const std::string& negativeButtonTitleText) {
    // Stored before the buttons are subscribed, so a press finds its task in place. An empty task
    // is valid and makes Press close the pop-up.
    onClickPositiveButton_ = std::move(onClickPositiveButton);
    onClickNegativeButton_ = std::move(onClickNegativeButton);
    Setup(titleText, url);
    if (positiveButtonTitle) positiveButtonTitle->SetText(positiveButtonTitleText);
    if (negativeButtonTitle) negativeButtonTitle->SetText(negativeButtonTitleText);
    if (negativeButton) Vornex::ExSceneNode::SafeSetActive(negativeButton->GetNode(), true);
    if (!bound_) {
        SubscribeButtonLoop(&CommonWebviewPopupPresenter::OnClickPositiveButton);
        SubscribeButtonLoop(&CommonWebviewPopupPresenter::OnClickNegativeButton);
    }
    bound_ = true;
    return {};
}

void CommonWebviewPopupPresenter::OnAnimationWindowAnimator() {
    // The window may have started to close before it finished opening.
    if (closing_ || url_.empty()) return;
    // Searched upwards from the rectangle, and null when there is no rectangle; the result goes to
    // Show together with it.
    const engine::Canvas* canvas =
        targetRect ? targetRect->GetNode()->GetComponentInParent<engine::Canvas>() : nullptr;
    engine::Ref<CommonWebviewPopupPresenter> self(this);
    // Loading can end after the pop-up has been destroyed, so this callback too goes through a
    // Ref.
    WebViewManager::Show(url_, canvas, targetRect.Get(), [self](const std::string& url) {
        if (CommonWebviewPopupPresenter* pop = self.Get()) pop->OnLoadedWebView(url);
    });
}

void CommonWebviewPopupPresenter::OnLoadedWebView(const std::string&) {
    if (loading) loading->GetNode()->SetActive(false);
}

// Reached from a button, from both lifecycle methods and from OnDestroy, often more than once for
// the same closing. The flag lets only the first call hide the page, so a late one cannot hide a
// page that another pop-up has opened since. It also stops OnAnimationWindowAnimator from showing
// the page afterwards.
void CommonWebviewPopupPresenter::LeavePage() {
    if (closing_) return;
    closing_ = true;
    WebViewManager::Hide();
}

engine::Task CommonWebviewPopupPresenter::ViewWillDisappear() {
    LeavePage();
    return {};
}

// Repeats the call for an unload that comes without ViewWillDisappear; after one it has no effect.
engine::Task CommonWebviewPopupPresenter::ViewWillUnload() {
    LeavePage();
    return {};
}

void CommonWebviewPopupPresenter::OnDestroy() {
    // A stack reset destroys levels without their lifecycle: the page must not stay on top.
    LeavePage();
    TarvikPresenter::OnDestroy();
}

engine::Task CommonWebviewPopupPresenter::OnClickPositiveButton() {
    return Press(engine::Ref(this), true);
}

engine::Task CommonWebviewPopupPresenter::OnClickNegativeButton() {
    return Press(engine::Ref(this), false);
}

// Shared by both buttons. For a button with a task, closing is left entirely to that task, without
// the closing sound or LeavePage from here.
engine::Task CommonWebviewPopupPresenter::Press(engine::Ref<CommonWebviewPopupPresenter> self,
                                                bool positive) {
    engine::Button* button = positive ? self->positiveButton.Get() : self->negativeButton.Get();
    co_await self->OnAnimationClickAsCoroutine(button);
    // The order matters: button is a bare pointer taken before the wait, so it is used only once
    // self is known to be alive. A press that arrives while the pop-up is closing is dropped.
    if (!self || self->closing_ || !IsTapTarget(button)) co_return;
    // A copy, because the task may close this pop-up and destroy the stored one while it is still
    // running.
    Action action = positive ? self->onClickPositiveButton_ : self->onClickNegativeButton_;
    if (action) {
        co_await action();
        co_return;
    }
    Play(SoundNameEnum::SeClose001);
    // Hides the page before the pop starts, so it does not stay over the window while that closes.
    self->LeavePage();
    co_await Vornex::LevelManager::PopSubLevelAsCoroutine();
}

void CommonWebviewPopupPresenter::PushContactPage(Action onClickInquiryButton,
                                                  Action onClickCloseButton) {
    // The hook runs later, when the level has loaded, so it captures both tasks by value;
    // references to the parameters would be dangling by then.
    auto& manager = Vornex::LevelManager::OnViewDidLoad([onClickInquiryButton, onClickCloseButton](
                                                            Vornex::LevelData& level) {
        auto* web = level.FindPresenter<CommonWebviewPopupPresenter>();
        return web ? web->ShowYesNo("確 認", GameConstants::Link::Inquiry(), onClickInquiryButton,
                                    onClickCloseButton, "お問い合わせ", "とじる")
                   : engine::Task();
    });
    Vornex::LevelManagerExtentions::WithPushSubLevel(
        manager, LevelConfigFor(LevelState::OtherWebView), true);
}

void CommonWebviewPopupPresenter::PushOkPage(const std::string& titleText, const std::string& url,
                                             const std::string& buttonTitle) {
    // Captures copies of the strings for the same reason: the caller's may be gone when the level
    // loads.
    auto& manager = Vornex::LevelManager::OnViewDidLoad(
        [titleText, url, buttonTitle](Vornex::LevelData& level) {
            auto* web = level.FindPresenter<CommonWebviewPopupPresenter>();
            return web ? web->ShowOk(titleText, url, buttonTitle) : engine::Task();
        });
    Vornex::LevelManagerExtentions::WithPushSubLevel(
        manager, LevelConfigFor(LevelState::OtherWebView), true);
}

// Static and free of any presenter, so it can run as a button's task while the pop-up is being
// replaced. The page is hidden first, or it would cover the form that takes its place.
engine::Task CommonWebviewPopupPresenter::ReplaceWithInquiryForm() {
    WebViewManager::Hide();
    Play(SoundNameEnum::SeOpen001);
    co_await Vornex::LevelManager::ReplaceSubLevelAsCoroutine(
        LevelConfigFor(LevelState::OtherInquiryPop));
}

// Does for the two-button form what Press does for a button without a task: sound, page hidden,
// level popped.
engine::Task CommonWebviewPopupPresenter::CloseContactPage() {
    Play(SoundNameEnum::SeClose001);
    WebViewManager::Hide();
    co_await Vornex::LevelManager::PopSubLevelAsCoroutine();
}

}  // namespace Tarvik
