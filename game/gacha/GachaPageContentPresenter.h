// The lobby's page area: the selected gacha's background and its page, the familiar page for
// an Extra gacha and the rare page for every other kind.
#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "framework/screens/PresenterFields.h"
#include "game/data/master/MasterGachaEntity.h"
#include "game/gacha/GachaExtraPresenter.h"
#include "game/gacha/GachaRarePresenter.h"
#include "game/shell/ui/presenter/PageContent.h"

namespace Tarvik {

class GachaPageContentPresenter : public PageContent {
    ENGINE_COMPONENT(GachaPageContentPresenter)
public:
    // The background a gacha without a picture of its own shows.
    static constexpr const char* kDefaultBackground = "Kit/bg_gacha";

    engine::Ref<engine::Image> gachaBackgroundImage;
    engine::Ref<GachaExtraPresenter> gachaExtraPresenter;
    engine::Ref<GachaRarePresenter> gachaRarePresenter;

    void Initialize(std::shared_ptr<MasterGachaEntity> masterGacha);
    // Arms both pages' buttons; once per lobby.
    void Subscribe();
    void UpdateGachaExtra();

    VORNEX_PRESENTER_FIELDS(GachaPageContentPresenter, gachaBackgroundImage, gachaExtraPresenter,
                            gachaRarePresenter)

private:
    void SubscribeShownPages();
    bool subscribed_ = false;
};

// Layouts may carry these; they do nothing.
class StepUpGachaPresenter : public engine::Component {
    ENGINE_COMPONENT(StepUpGachaPresenter)
};
class PickupGachaPresenter : public engine::Component {
    ENGINE_COMPONENT(PickupGachaPresenter)
};
class GachaStateProcessorBase : public engine::Component {
    ENGINE_COMPONENT(GachaStateProcessorBase)
};

}  // namespace Tarvik
