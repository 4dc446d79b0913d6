// The working figure of the café top: the outing's countdown and the working animation.
#pragma once

#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Text.h"
#include "framework/component/ComponentBase.h"
#include "framework/screens/PresenterFields.h"
#include "game/shell/ui/skeleton/SkeletonPlayer.h"

namespace Tarvik {

class CafeTopSalesWorkingController : public Vornex::ComponentBase {
    ENGINE_COMPONENT(CafeTopSalesWorkingController)
public:
    engine::Ref<engine::Text> timeText;
    engine::Ref<SkeletonPlayer> idleWorkingSkeletonPlayer;

    // Binds the countdown (once; it lives as long as this component) and starts the place's
    // working animation.
    void Initialize();

    VORNEX_BIND_FIELDS(CafeTopSalesWorkingController, timeText, idleWorkingSkeletonPlayer)
    VORNEX_OPTIONAL_FIELDS(CafeTopSalesWorkingController, idleWorkingSkeletonPlayer)

private:
    static engine::Task Countdown(engine::Ref<CafeTopSalesWorkingController> self);
    engine::TaskHandle countdown_;
};

}  // namespace Tarvik
