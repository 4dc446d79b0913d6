/*
 * The setters write a clamped fill at once, while the animation steps the main fill frame by frame
 * from where it stands.
 */
#include "game/shell/ui/views/GageController.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Node.h"
#include "engine/rx/Observable.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

engine::Image& GageController::Require(const engine::Ref<engine::Image>& gauge,
                                       const char* name) const {
    if (!gauge)
        throw std::logic_error(std::string("GageController on '") + GetNode()->Name() +
                               "' has no " + name);
    return *gauge.Get();
}

void GageController::SetMainGageValue(float value) {
    Require(MainGage, "MainGage").SetFillAmount(std::clamp(value, 0.0f, 1.0f));
}

void GageController::SetSubGageValue(float value) {
    Require(SubGage, "SubGage").SetFillAmount(std::clamp(value, 0.0f, 1.0f));
}

engine::Task GageController::PlayGageAnimation(float end) {
    // Checked here, outside the coroutine, so a missing gauge throws at the call itself.
    Require(MainGage, "MainGage");
    return Animate(engine::Ref<GageController>(this), end);
}

engine::Task GageController::Animate(engine::Ref<GageController> self, float end) {
    SoundManager::Instance()->Play(SoundNameEnumExtensions::ClipName(SoundNameEnum::SeSales005));
    float rate = self && self->MainGage ? self->MainGage->FillAmount() : 0;
    // The test precedes the step, so the last value lies past end: from 0.2 with end 0.205 it sets
    // 0.21 and stops. A fill already past end takes no step.
    while (rate <= end) {
        // Tested again after each frame, as the gauge may be gone. Breaking out instead of
        // returning still stops the sound.
        if (!self || !self->MainGage) break;
        rate += kStep;
        self->MainGage->SetFillAmount(rate);
        co_await engine::NextFrame();
    }
    // Every effect sound stops, not only the gauge's.
    SoundManager::Instance()->StopAllSE();
}

}  // namespace Tarvik
