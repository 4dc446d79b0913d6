// Two phase views of the draw performance that its state machine does not open: the opening
// movie, which asks for the next state when it ends, and the writing phase.
#pragma once

#include "engine/core/Ref.h"
#include "engine/render/VideoPlayer.h"
#include "engine/task/Task.h"
#include "framework/screens/PresenterFields.h"
#include "game/gacha/result/GachaStateProcessor.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"

namespace Tarvik {

class GachaResult_BeginningPhasePresenter : public TarvikPresenter {
    ENGINE_COMPONENT(GachaResult_BeginningPhasePresenter)
public:
    engine::Ref<engine::VideoPlayer> videoPlayer;

    VORNEX_PRESENTER_FIELDS(GachaResult_BeginningPhasePresenter, videoPlayer)
public:
    // Plays the opening cue; at the movie's end the handler removes itself and asks the
    // processor for the next state.
    engine::Task Initialize(engine::Ref<GachaStateProcessor> processor);

private:
    engine::Ref<GachaStateProcessor> gachaStateProcessor;
    bool bound_ = false;
};

class GachaResult_WritingPhasePresenter : public TarvikPresenter {
    ENGINE_COMPONENT(GachaResult_WritingPhasePresenter)
public:
    void Initialize(engine::Ref<GachaStateProcessor> stateProcessor) {
        gachaStateProcessor = std::move(stateProcessor);
    }
    // Waits 3 s and ends: the phase hands nothing on.
    engine::Task GoToNextPhase();
    const engine::Ref<GachaStateProcessor>& Processor() const { return gachaStateProcessor; }

private:
    engine::Ref<GachaStateProcessor> gachaStateProcessor;
};

}  // namespace Tarvik
