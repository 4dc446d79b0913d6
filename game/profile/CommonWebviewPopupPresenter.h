// The web-page pop-up "OtherWebView": a title, the embedded page and one or two buttons.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/screens/PresenterFields.h"
#include "game/shell/presenter/TarvikPresenter.h"

namespace Tarvik {

class CommonWebviewPopupPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(CommonWebviewPopupPresenter)
public:
    using Action = std::function<engine::Task()>;

    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Button> positiveButton;
    engine::Ref<engine::Button> negativeButton;
    engine::Ref<engine::Text> positiveButtonText;
    engine::Ref<engine::Text> negativeButtonText;

    // Run from the push's view-did-load hook; a button without a task closes the pop-up.
    engine::Task ShowYesNo(const std::string& title, const std::string& url,
                           Action onClickPositiveButton, Action onClickNegativeButton,
                           const std::string& positiveButtonTitle,
                           const std::string& negativeButtonTitle);
    // One button, which closes the pop-up.
    engine::Task ShowClose(const std::string& title, const std::string& url,
                           const std::string& buttonTitle);

    const std::string& Url() const { return url_; }

    // The support page in its two-button form, pushed over the current level with it switched
    // off beneath; the pressed button's task runs.
    static void PushContactPage(Action onClickInquiryButton, Action onClickCloseButton);
    // The contact page's two answers: the inquiry form in the page's place, or the page closed.
    static engine::Task ReplaceWithInquiryForm();
    static engine::Task CloseContactPage();

    VORNEX_PRESENTER_FIELDS(CommonWebviewPopupPresenter, titleText, positiveButton, negativeButton,
                            positiveButtonText, negativeButtonText)

private:
    engine::Task OnClickPositiveButton();
    engine::Task OnClickNegativeButton();
    static engine::Task Press(engine::Ref<CommonWebviewPopupPresenter> self, bool positive);

    std::string url_;
    Action onPositive_;
    Action onNegative_;
};

}  // namespace Tarvik
