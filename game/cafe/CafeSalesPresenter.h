// "CafeSalesTop": the idols' sales level and gauge, the way to choose an outing and to the
// dress-up; on each appearance it lays the working screen or the result over itself, and
// after a start it plays the bus departure first.
#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/screens/PresenterFields.h"
#include "game/cafe/result/CafeHeader.h"
#include "game/shell/ui/presenter/IBackButtonHandler.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"
#include "game/shell/ui/views/GageController.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

class CafeSalesPresenter : public TarvikPresenter, public IBackButtonHandler {
    ENGINE_COMPONENT(CafeSalesPresenter)
public:
    static constexpr double kAfterBusSeconds = 0.1;
    // The nine departure voices, one drawn at random.
    static constexpr SoundNameEnum kBusVoices[9] = {
        SoundNameEnum::CvIdol1014Rbus1, SoundNameEnum::CvIdol1015Rbus2,
        SoundNameEnum::CvIdol1016Rbus3, SoundNameEnum::CvIdol2014Rbus1,
        SoundNameEnum::CvIdol2015Rbus2, SoundNameEnum::CvIdol2016Rbus3,
        SoundNameEnum::CvIdol3014Rbus1, SoundNameEnum::CvIdol3015Rbus2,
        SoundNameEnum::CvIdol3016Rbus3};

    engine::Ref<engine::Button> salesButton;
    engine::Ref<engine::Button> dressUpButton;
    engine::Ref<engine::Node> dressUpObject;
    engine::Ref<engine::Animator> bgAnimator;
    engine::Ref<engine::Animator> busAnimator;
    engine::Ref<engine::Animator> charactersAnimator;
    engine::Ref<engine::Text> salesLevelText;
    engine::Ref<GageController> gageController;

    engine::Task ViewDidLoad() override;
    engine::Task ViewWillActive() override;
    engine::Task ViewWillAppear() override;
    engine::Task ViewDidDisplay() override;
    engine::Task ViewWillUnload() override;
    engine::Task OnClickBackButton() override;
    // The back button's step for the screens over the sales top, taken by the sales top in
    // the scene (nothing without one).
    static engine::Task BackFromAbove();

    // The gauge's fill: the level's experience so far over what the level needs; full when
    // the level has no row or needs nothing.
    static float GaugeValue(std::int32_t salesLevel, std::int32_t salesExperience);
    // The departure is running (the working screen follows it).
    bool IsBusLeaving() const { return bus_.IsRunning(); }
    // The bus and the idols are out of sight.
    bool IsBusGone() const;

    engine::Task WaitForClickOfSalesButton();
    engine::Task WaitForClickOfDressUpButton();

    VORNEX_PRESENTER_FIELDS(CafeSalesPresenter, salesButton, dressUpButton, dressUpObject,
                            bgAnimator, busAnimator, charactersAnimator, salesLevelText,
                            gageController)

private:
    using Self = engine::Ref<CafeSalesPresenter>;
    static bool JustStarted();
    static engine::Task Route(Self self);
    static engine::Task PlayBusGoAnimation(Self self);
    static engine::Task OpenChoice(Self self);
    static engine::Task OpenDressUp(Self self);
    static engine::Task Back(Self self);
    static engine::Task WaitState(const engine::Ref<engine::Animator>& animator);
    void ShowDressUp(bool shown);
    void BusGone();
    engine::TaskHandle bus_;
    engine::TaskHandle route_;
    CafeHeader header_;
};

// The sales top's own screens over it: a screen in front serves the common back button, and
// the sales top says where each of them leads back to.
class CafeSalesBackRelay : public IBackButtonHandler {
public:
    engine::Task OnClickBackButton() override { return CafeSalesPresenter::BackFromAbove(); }
};

}  // namespace Tarvik
