// The common level "Common": header, back button and help buttons over every main screen
// after login, shown by the screen state; the back process; header fades.
#pragma once

#include <memory>
#include <string>

#include "engine/anim/Tween.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/screens/PresenterFields.h"
#include "game/shell/levels/common/CommonHeaderPresenter.h"
#include "game/shell/ui/presenter/CommonHeaderSwitch.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"

namespace Tarvik {

// The click methods run as members, while the private coroutines are static and take a Ref to the
// presenter by value. A coroutine copies its parameters into its frame, so the handle lasts
// through every wait, where a member coroutine would keep just a bare this pointer.
class CommonPresenter : public TarvikPresenter, public CommonHeaderSwitch {
    ENGINE_COMPONENT(CommonPresenter)
public:
    static constexpr double kWaitBackButtonSeconds = 0.6;

    engine::Ref<engine::Button> backButton;
    engine::Ref<engine::Node> buttonBack;
    engine::Ref<engine::Node> buttonBackBlock;
    engine::Ref<CommonHeaderPresenter> headerPresenter;
    engine::Ref<engine::Node> headerTitle;
    engine::Ref<engine::Node> headerBlock;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Button> tutorialHomeButton;
    engine::Ref<engine::Button> tutorialCommonButton;

    CommonPresenter() = default;
    // Copies the nine scene references but not currentPlayTween, so a copy starts with no tween
    // and cannot touch a fade the source is running. Declaring this constructor removes the
    // implicit default one, hence the defaulted constructor above. A new Ref field has to be added
    // here by hand, or copies get it empty.
    CommonPresenter(const CommonPresenter& other)
        : TarvikPresenter(other),
          backButton(other.backButton),
          buttonBack(other.buttonBack),
          buttonBackBlock(other.buttonBackBlock),
          headerPresenter(other.headerPresenter),
          headerTitle(other.headerTitle),
          headerBlock(other.headerBlock),
          canvasGroup(other.canvasGroup),
          tutorialHomeButton(other.tutorialHomeButton),
          tutorialCommonButton(other.tutorialCommonButton) {}

    // What the rules give for a screen state.
    static bool HeaderVisible(const std::string& state);
    // Static like HeaderVisible, so the rule for a state name can be asked without a presenter.
    static bool BackButtonVisible(const std::string& state);

    engine::Task ViewDidLoad() override;
    engine::Task OnClickBackButton();
    engine::Task BackProcess();
    engine::Task OnClickHelpHomeButton();
    engine::Task OnClickHelpButton();

    void SetHeaderEnalbe();
    void SetBackButtonEnable();
    void SetHelpButton();
    // Reachable through a base class pointer, as the two fades below are; the other setters need a
    // CommonPresenter.
    void SetEnableBackButtonAndHeader(bool enable) override;
    void SetGrayoutHeader(bool active);
    void SetGrayoutBackButton(bool active);
    void SetGrayoutCommonView(bool active);
    void PlayHeaderAndBackFadeOut(float duration) override;
    void PlayHeaderAndBackFadeIn(float duration) override;

    VORNEX_PRESENTER_FIELDS(CommonPresenter, backButton, buttonBack, buttonBackBlock,
                            headerPresenter, headerTitle, headerBlock, canvasGroup,
                            tutorialHomeButton, tutorialCommonButton)

private:
    static engine::Task Back(engine::Ref<CommonPresenter> self);
    static engine::Task BackRoutine(engine::Ref<CommonPresenter> self);
    static engine::Task Help(engine::Ref<CommonPresenter> self, bool home);
    void PlayFade(float to, float duration);

    // Null until something assigns it, so test it before use.
    std::shared_ptr<engine::Tweener<float>> currentPlayTween;
};

}  // namespace Tarvik
