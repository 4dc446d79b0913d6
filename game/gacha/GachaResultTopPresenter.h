// "GachaResultTop": the level the draw performance runs on; it hands the draw to its
// state processor.
#pragma once

#include "engine/core/Ref.h"
#include "framework/screens/PresenterFields.h"
#include "game/gacha/GachaResultInformation.h"
#include "game/gacha/result/GachaStateProcessor.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"

namespace Tarvik {

class GachaResultTopPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(GachaResultTopPresenter)
public:
    engine::Ref<GachaStateProcessor> stateProcessor;

    VORNEX_PRESENTER_FIELDS(GachaResultTopPresenter, stateProcessor)

public:
    // Starts the performance; ends at once.
    engine::Task Initialize(GachaResultInformation information);
    engine::Task ViewWillUnload() override;

    // The draw being performed; null before Initialize.
    const GachaResultInformation* Information() const {
        auto* processor = stateProcessor.Get();
        return processor ? processor->Information() : nullptr;
    }
    GachaStateProcessor* Processor() const { return stateProcessor.Get(); }
};

}  // namespace Tarvik
