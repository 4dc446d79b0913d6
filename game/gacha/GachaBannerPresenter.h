// One banner of the gacha lobby's list: the gacha's picture (or its name), and a button that
// selects it.
#pragma once

#include <functional>
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/screens/PresenterFields.h"
#include "game/data/master/MasterGachaEntity.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"

namespace Tarvik {

class GachaBannerPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(GachaBannerPresenter)
public:
    using OnClick = std::function<engine::Task(int index)>;
    static constexpr const char* kDefaultState = "default";
    static constexpr const char* kChoiceState = "choice";

    engine::Ref<engine::Image> gachaBanner;
    engine::Ref<engine::Animator> gachaBannerAnimator;
    engine::Ref<engine::Button> gachaBannerButton;
    // The gacha's name, shown when it has no banner picture.
    engine::Ref<engine::Text> gachaBannerName;

    void Initialize(std::shared_ptr<MasterGachaEntity> masterGacha, int index,
                    OnClick onClickGachaBanner);
    void Disable();
    void StopGachaBannerAnimator();
    void PlayGachaBannerAnimator();
    engine::Task OnClickGachaBannerButton(int index);

    const std::shared_ptr<MasterGachaEntity>& MasterGacha() const { return masterGacha; }
    int Index() const { return index_; }

    VORNEX_PRESENTER_FIELDS(GachaBannerPresenter, gachaBanner, gachaBannerAnimator,
                            gachaBannerButton, gachaBannerName)

private:
    using Self = engine::Ref<GachaBannerPresenter>;
    // The animation's states draw nothing of their own: the selected banner is lit.
    void SetHighlight(bool selected);
    engine::Task ClickRound();
    static engine::Task WaitForClick(Self self);
    static engine::Task Click(Self self, int index);

    std::shared_ptr<MasterGachaEntity> masterGacha;
    OnClick onClickGachaBanner;
    int index_ = 0;
    bool subscribed_ = false;
};

}  // namespace Tarvik
