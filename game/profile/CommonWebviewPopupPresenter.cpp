#include "game/profile/CommonWebviewPopupPresenter.h"

#include "engine/rx/Observable.h"
#include "framework/ext/ExSceneNode.h"
#include "framework/screens/LevelConfig.h"
#include "framework/screens/LevelManager.h"
#include "framework/screens/LevelManagerExtentions.h"
#include "game/bridges/WebViewManager.h"
#include "game/shell/constants/GameConstants.h"
#include "game/shell/presenter/LevelConfigFor.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

engine::Task CommonWebviewPopupPresenter::ShowYesNo(const std::string& title,
                                                    const std::string& url,
                                                    Action onClickPositiveButton,
                                                    Action onClickNegativeButton,
                                                    const std::string& positiveButtonTitle,
                                                    const std::string& negativeButtonTitle) {
    SetFieldsFromSceneNodes();
    url_ = url;
    onPositive_ = std::move(onClickPositiveButton);
    onNegative_ = std::move(onClickNegativeButton);
    if (titleText) titleText->SetText(title);
    if (positiveButtonText) positiveButtonText->SetText(positiveButtonTitle);
    if (negativeButtonText) negativeButtonText->SetText(negativeButtonTitle);
    WebViewManager::Show(url);
    SubscribeButtonLoop(&CommonWebviewPopupPresenter::OnClickPositiveButton);
    SubscribeButtonLoop(&CommonWebviewPopupPresenter::OnClickNegativeButton);
    return {};
}

engine::Task CommonWebviewPopupPresenter::ShowClose(const std::string& title,
                                                    const std::string& url,
                                                    const std::string& buttonTitle) {
    SetFieldsFromSceneNodes();
    url_ = url;
    if (titleText) titleText->SetText(title);
    if (positiveButtonText) positiveButtonText->SetText(buttonTitle);
    if (negativeButton) Vornex::ExSceneNode::SafeSetActive(negativeButton->GetNode(), false);
    WebViewManager::Show(url);
    SubscribeButtonLoop(&CommonWebviewPopupPresenter::OnClickPositiveButton);
    return {};
}

engine::Task CommonWebviewPopupPresenter::OnClickPositiveButton() {
    return Press(engine::Ref(this), true);
}

engine::Task CommonWebviewPopupPresenter::OnClickNegativeButton() {
    return Press(engine::Ref(this), false);
}

engine::Task CommonWebviewPopupPresenter::Press(engine::Ref<CommonWebviewPopupPresenter> self,
                                                bool positive) {
    engine::Button* button = positive ? self->positiveButton.Get() : self->negativeButton.Get();
    co_await self->OnAnimationClickAsCoroutine(button);
    if (!self || !IsTapTarget(button)) co_return;
    Action action = positive ? self->onPositive_ : self->onNegative_;
    if (action) {
        co_await action();
        co_return;
    }
    SoundManager::Play(SoundNameEnumExtensions::ClipName(SoundNameEnum::SeClose001));
    WebViewManager::Hide();
    co_await Vornex::LevelManager::PopSubLevelAsCoroutine();
}

void CommonWebviewPopupPresenter::PushContactPage(Action onClickInquiryButton,
                                                  Action onClickCloseButton) {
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

engine::Task CommonWebviewPopupPresenter::ReplaceWithInquiryForm() {
    WebViewManager::Hide();
    SoundManager::Play(SoundNameEnumExtensions::ClipName(SoundNameEnum::SeOpen001));
    co_await Vornex::LevelManager::ReplaceSubLevelAsCoroutine(
        LevelConfigFor(LevelState::OtherInquiryPop));
}

engine::Task CommonWebviewPopupPresenter::CloseContactPage() {
    SoundManager::Play(SoundNameEnumExtensions::ClipName(SoundNameEnum::SeClose001));
    WebViewManager::Hide();
    co_await Vornex::LevelManager::PopSubLevelAsCoroutine();
}

}  // namespace Tarvik
