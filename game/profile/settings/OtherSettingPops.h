// The settings menu's three small pop-ups: the sound volumes (heard at once, saved on close)
// and the battle display and reminder switches (saved on each click).
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "framework/screens/PresenterFields.h"
#include "game/profile/settings/VolumeSlider.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"

namespace Tarvik {

// "OtherSoundPop".
class OtherSoundPopPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(OtherSoundPopPresenter)
public:
    static constexpr float kDefaultVolume = 0.5f;

    engine::Ref<VolumeSlider> bgmSlider;
    engine::Ref<VolumeSlider> seSlider;
    engine::Ref<VolumeSlider> voiceSlider;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> defaultButton;

    engine::Task ViewDidLoad() override;
    engine::Task OnClickCloseButton();
    engine::Task OnClickDefaultButton();
    // Check sounds a layout may bind to a control; neither restarts a sound still playing.
    static void PlayCheckSE();
    static void PlayCheckVoice();

    VORNEX_PRESENTER_FIELDS(OtherSoundPopPresenter, bgmSlider, seSlider, voiceSlider, closeButton,
                            defaultButton)

private:
    using Self = engine::Ref<OtherSoundPopPresenter>;
    static engine::Task Close(Self self);
    static engine::Task Default(Self self);
};

// "OtherBattlePop".
class OtherBattlePopPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(OtherBattlePopPresenter)
public:
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> damageButton;
    engine::Ref<engine::Button> cameraButton;
    engine::Ref<engine::Button> talkButton;

    engine::Task ViewDidLoad() override;
    engine::Task OnClickDamageButton();
    engine::Task OnClickCameraButton();
    engine::Task OnClickBattleTalkButton();
    engine::Task OnClickCloseButton();

    VORNEX_PRESENTER_FIELDS(OtherBattlePopPresenter, closeButton, damageButton, cameraButton,
                            talkButton)

private:
    void Redraw();
};

// "OtherNoticcePop": the reminders; each change schedules them anew.
class OtherNoticePopPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(OtherNoticePopPresenter)
public:
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> staminaButton;
    engine::Ref<engine::Button> salesButton;

    engine::Task ViewDidLoad() override;
    engine::Task OnClickStaminaButton();
    engine::Task OnClickSalesButton();
    engine::Task OnClickCloseButton();

    VORNEX_PRESENTER_FIELDS(OtherNoticePopPresenter, closeButton, staminaButton, salesButton)

private:
    void Redraw();
};

}  // namespace Tarvik
