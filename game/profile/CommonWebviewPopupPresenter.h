// The web-page pop-up "OtherWebView": a title, the embedded page over a rectangle of the window,
// a loading mark and one or two buttons. Whatever closes it hides the page first.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/screens/PresenterFields.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"
#include "game/shell/ui/views/CommonWindowAnimatorController.h"

namespace Tarvik {

class CommonWebviewPopupPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(CommonWebviewPopupPresenter)
public:
    // A button's task in the two-button form; the caller then closes the pop-up itself.
    using Action = std::function<engine::Task()>;

    engine::Ref<engine::Button> negativeButton;
    engine::Ref<engine::Text> negativeButtonTitle;
    engine::Ref<engine::Button> positiveButton;
    engine::Ref<engine::Text> positiveButtonTitle;
    engine::Ref<engine::Text> title;
    // The screen area the page covers; the canvas above it puts it on screen.
    engine::Ref<engine::RectTransform> targetRect;
    engine::Ref<CommonWindowAnimatorController> commonWindowAnimatorController;
    engine::Ref<engine::Image> loading;

    // Run from the push's view-did-load hook. One button, which closes the pop-up.
    engine::Task ShowOk(const std::string& titleText, const std::string& url,
                        const std::string& buttonTitle);
    // Two buttons; a button without a task closes the pop-up as in the one-button form.
    engine::Task ShowYesNo(const std::string& titleText, const std::string& url,
                           Action onClickPositiveButton, Action onClickNegativeButton,
                           const std::string& positiveButtonTitleText,
                           const std::string& negativeButtonTitleText);

    engine::Task ViewWillDisappear() override;
    engine::Task ViewWillUnload() override;

    // The window has opened: the page goes over the rectangle.
    void OnAnimationWindowAnimator();
    // The page has loaded: the loading mark goes.
    void OnLoadedWebView(const std::string& url);

    const std::string& Url() const { return url_; }
    bool IsClosing() const { return closing_; }

    // The support page in its two-button form, pushed over the current level; the pressed
    // button's task runs.
    static void PushContactPage(Action onClickInquiryButton, Action onClickCloseButton);
    // The contact page's two answers: the inquiry form in the page's place, or the page closed.
    static engine::Task ReplaceWithInquiryForm();
    static engine::Task CloseContactPage();
    // A page with one closing button, pushed over the current level.
    static void PushOkPage(const std::string& titleText, const std::string& url,
                           const std::string& buttonTitle);

    VORNEX_PRESENTER_FIELDS(CommonWebviewPopupPresenter, negativeButton, negativeButtonTitle,
                            positiveButton, positiveButtonTitle, title, targetRect,
                            commonWindowAnimatorController, loading)

protected:
    void OnDestroy() override;

private:
    void Setup(const std::string& titleText, const std::string& url);
    engine::Task OnClickPositiveButton();
    engine::Task OnClickNegativeButton();
    static engine::Task Press(engine::Ref<CommonWebviewPopupPresenter> self, bool positive);
    // Hides the page once the pop-up is on its way out; no later open shows it again.
    void LeavePage();

    std::string url_;
    Action onClickPositiveButton_;
    Action onClickNegativeButton_;
    bool closing_ = false;
    bool bound_ = false;
};

}  // namespace Tarvik
