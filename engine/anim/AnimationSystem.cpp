#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/Tween.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"

namespace engine {

AnimationSystem::AnimationSystem(Runtime& runtime)
    : runtime_(runtime), tweens_(std::make_unique<TweenManager>(runtime)) {}

AnimationSystem::~AnimationSystem() = default;

void AnimationSystem::Add(Component* component, AnimatedComponent* animated) {
    for (auto& e : entries_)
        if (e.ref.Get() == component) return;
    entries_.push_back({Ref<Component>(component), animated});
}

void AnimationSystem::Step() {
    const Clock& clock = runtime_.GetClock();
    // Components added by a callback during the pass wait for the next frame.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
        Component* c = entries_[i].ref.Get();
        if (!c || !c->IsActiveAndEnabled()) continue;
        AnimatedComponent* animated = entries_[i].animated;
        try {
            animated->AnimationStep(clock.deltaTime, clock.unscaledDeltaTime);
        } catch (...) {
            Log::Exception(std::current_exception(), "animation step");
        }
    }
    std::erase_if(entries_, [](const Entry& e) { return !e.ref; });
    tweens_->Step(clock.deltaTime, clock.unscaledDeltaTime);
}

}  // namespace engine
