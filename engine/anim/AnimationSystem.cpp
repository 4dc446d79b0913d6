#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/Tween.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"

namespace engine {

namespace {
constexpr std::size_t kAhead = 8;
}

AnimationSystem::AnimationSystem(Runtime& runtime)
    : runtime_(runtime), tweens_(std::make_unique<TweenManager>(runtime)) {}

AnimationSystem::~AnimationSystem() = default;

void AnimationSystem::Add(Component* component, AnimatedComponent* animated, std::size_t bytes) {
    if (animated->registered_) return;
    animated->registered_ = true;
    entries_.push_back({Ref<Component>(component), animated, bytes});
}

void AnimationSystem::Step() {
    const Clock& clock = runtime_.GetClock();
    // Components added by a callback during the pass wait for the next frame.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
        // A thousand figures outgrow the core's cache, and each step reads a component, its
        // token and its track apart on the heap (and its bones when one was set): the loads
        // start ahead, the component's first so that its own pointers are at hand the round
        // after.
        if (i + 2 * kAhead < entries_.size()) {
            const Entry& e = entries_[i + 2 * kAhead];
            e.ref.Prefetch();
            __builtin_prefetch(e.animated);
            const char* p = reinterpret_cast<const char*>(e.ref.Peek());
            for (std::size_t b = 0; b < e.bytes; b += 64) __builtin_prefetch(p + b);
        }
        if (i + kAhead < entries_.size()) {
            // Only a live one: a component destroyed since the last pass may be freed already.
            const Entry& e = entries_[i + kAhead];
            if (e.ref) e.animated->PrefetchStep();
        }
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
