#include "game/gacha/result/GachaResultPhasePresenters.h"

#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

engine::Task GachaResult_BeginningPhasePresenter::Initialize(
    engine::Ref<GachaStateProcessor> processor) {
    if (!bound_) {
        SetFieldsFromSceneNodes();
        bound_ = true;
    }
    gachaStateProcessor = std::move(processor);
    SoundManager::Play(SoundNameEnumExtensions::ClipName(SoundNameEnum::SeGacha001));
    if (engine::VideoPlayer* player = videoPlayer.Get()) {
        engine::Ref<GachaResult_BeginningPhasePresenter> self(this);
        player->loopPointReached = [self](engine::VideoPlayer& source) {
            // Once: a looping movie must not ask again at every pass. Clearing the handler
            // destroys this closure, so its capture is copied out first.
            engine::Ref<GachaResult_BeginningPhasePresenter> presenter = self;
            source.loopPointReached = nullptr;
            if (presenter && presenter->gachaStateProcessor)
                presenter->gachaStateProcessor->ChangeToNextState();
        };
    }
    return {};
}

engine::Task GachaResult_WritingPhasePresenter::GoToNextPhase() {
    co_await engine::WaitForSeconds(3.0f);
}

}  // namespace Tarvik
