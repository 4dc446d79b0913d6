// One banner of the home strip: its picture, and a tap that opens what it advertises.
#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/component/ComponentBase.h"
#include "framework/screens/PresenterFields.h"
#include "game/data/master/MasterHomeBannerEntity.h"

namespace Tarvik {

class HomeBannerCellView : public Vornex::ComponentBase {
    ENGINE_COMPONENT(HomeBannerCellView)
public:
    engine::Ref<engine::Button> bannerButton;
    engine::Ref<engine::Image> bannerImage;
    // A caption for banners whose picture is not delivered yet.
    engine::Ref<engine::Text> bannerLabel;
    std::shared_ptr<MasterHomeBannerEntity> masterHomeBanner;

    // Binds the fields and arms the tap task, once per cell.
    void Initialize();
    // Nothing without a banner. A banner whose picture does not load shows the kit picture of
    // its kind with its caption.
    void SetData(std::shared_ptr<MasterHomeBannerEntity> banner);
    void RefreshCellView() {}
    engine::Task OnClickButton();

    // What a tap on the banner opens; nothing for a quest, chapter or browser banner.
    static void Open(const MasterHomeBannerEntity& banner);

    VORNEX_PRESENTER_FIELDS(HomeBannerCellView, bannerButton, bannerImage, bannerLabel)
    VORNEX_OPTIONAL_FIELDS(HomeBannerCellView, bannerLabel)

private:
    void OnEnable() override { Arm(); }
    void Arm();
    static engine::Task TapLoop(engine::Ref<HomeBannerCellView> self);
    static engine::Task Tap(engine::Ref<HomeBannerCellView> self);
    engine::TaskHandle loop_;
    bool bound_ = false;
};

}  // namespace Tarvik
