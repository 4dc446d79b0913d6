/*
 * Moves a cover value between 0 and 1 over time and hands each step to the fade driver that Awake
 * finds on the manager's node. FadeOut and FadeIn check for a driver, then hand over to a
 * coroutine that reads and writes the manager's cutoutRange. Each fade starts from that value, so
 * one begun halfway takes half of fadeTime. isFading_ stays raised until the coroutine reaches its
 * end.
 */
#include "framework/screens/FadeManager.h"

#include <stdexcept>

#include "engine/assets/Resources.h"
#include "engine/core/Node.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"

namespace Vornex {
void FadeManager::Awake() {
    for (auto* c : GetNode()->Components()) {
        if (auto* f = dynamic_cast<IFade*>(c)) {
            driver_ = f;
            // The plain IFade pointer cannot tell when its component is destroyed; Driver() tests
            // this handle before giving the pointer out.
            driverOwner_ = c;
            break;
        }
    }
    if (!driver_) return;
    driver_->SetCutoutRange(cutoutRange);
    // The cover sits below its canvas: the whole tree outlives scene loads, not a lone child.
    engine::DontDestroyOnLoad(GetNode()->Root());
}

IFade& FadeManager::RequireDriver() const {
    IFade* d = Driver();
    if (!d) throw std::logic_error("FadeManager: no fade driver on the manager's node");
    return *d;
}

void FadeManager::Apply(float range) {
    if (IFade* d = Driver()) d->SetCutoutRange(range);
}

bool FadeManager::IsFading() {
    return Instance()->isFading_;
}

void FadeManager::SetCutoutRange(float range) {
    Instance()->RequireDriver().SetCutoutRange(range);
}

float FadeManager::GetCutoutRange() {
    return Instance()->RequireDriver().CutoutRange();
}

engine::Task FadeManager::FadeOut() {
    FadeManager& self = *Instance();
    if (!self.Driver()) return {};
    return FadeOutRoutine(engine::Ref<FadeManager>(&self));
}

engine::Task FadeManager::FadeIn() {
    FadeManager& self = *Instance();
    if (!self.Driver()) return {};
    return FadeInRoutine(engine::Ref<FadeManager>(&self));
}

engine::Task FadeManager::FadeInRoutine(engine::Ref<FadeManager> self) {
    self->isFading_ = true;
    const double fadeTime = self->fadeTime;
    // A zero (or negative) fade time would divide by zero: uncover at once instead.
    if (fadeTime > 0) {
        // Time left is in proportion to what is still covered: with fadeTime 2 and cutoutRange 0.5
        // the end lies 1 second ahead, and the first step gives 1 / 2 = 0.5, so the cover does not
        // jump.
        const double end = engine::Time::TimeSinceStart() + fadeTime * self->cutoutRange;
        while (engine::Time::TimeSinceStart() <= end) {
            self->cutoutRange =
                static_cast<float>((end - engine::Time::TimeSinceStart()) / fadeTime);
            self->Apply(self->cutoutRange);
            co_await engine::WaitForEndOfFrame();
            // The manager may have been destroyed during the wait, so the handle is tested before
            // its members are touched again.
            if (!self) co_return;
        }
    }
    self->cutoutRange = 0;
    self->Apply(0);
    if (fadeTime > 0) {
        co_await engine::NextFrame();
        if (!self) co_return;
    }
    self->isFading_ = false;
}

engine::Task FadeManager::FadeOutRoutine(engine::Ref<FadeManager> self) {
    self->isFading_ = true;
    const double fadeTime = self->fadeTime;
    if (fadeTime > 0) {
        // Only the uncovered part takes time: from 0.25 with fadeTime 2 it is 1.5 seconds, and the
        // first step gives 1 - 1.5 / 2 = 0.25.
        const double end = engine::Time::TimeSinceStart() + fadeTime * (1.0 - self->cutoutRange);
        while (engine::Time::TimeSinceStart() <= end) {
            self->cutoutRange =
                static_cast<float>(1.0 - (end - engine::Time::TimeSinceStart()) / fadeTime);
            self->Apply(self->cutoutRange);
            co_await engine::WaitForEndOfFrame();
            if (!self) co_return;
        }
    }
    self->cutoutRange = 1;
    self->Apply(1);
    // Covered: the moment to give back what the destroyed screens held.
    engine::Resources::UnloadUnusedAssets();
    self->isFading_ = false;
}

}  // namespace Vornex
