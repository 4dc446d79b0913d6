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

AnimatedComponent::~AnimatedComponent() {
    if (system_) system_->Forget(entry_);
}

AnimationSystem::~AnimationSystem() {
    // Components that outlive the runtime's services have nothing left to tell.
    for (Entry& e : entries_)
        if (e.component) e.animated->system_ = nullptr;
}

void AnimationSystem::Add(Component* component, AnimatedComponent* animated, std::size_t bytes) {
    if (animated->system_) return;
    animated->system_ = this;
    animated->entry_ = entries_.size();
    entries_.push_back({component, animated, bytes});
}

void AnimationSystem::Step() {
    const Clock& clock = runtime_.GetClock();
    // Components added by a callback during the pass wait for the next frame.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
        // A thousand figures outgrow the core's cache, and each step reads a component and
        // its track apart on the heap (and its bones when one was set): the loads start
        // ahead, the component's first so that its own pointers are at hand the round after.
        if (i + 2 * kAhead < entries_.size()) {
            const Entry& e = entries_[i + 2 * kAhead];
            const char* p = reinterpret_cast<const char*>(e.component);
            if (p)
                for (std::size_t b = 0; b < e.bytes; b += 64) __builtin_prefetch(p + b);
        }
        if (i + kAhead < entries_.size()) {
            const Entry& e = entries_[i + kAhead];
            if (e.component) e.animated->PrefetchStep();
        }
        // A destroyed component is no longer active; a freed one has left its entry.
        Component* c = entries_[i].component;
        if (!c || !c->IsActiveAndEnabled()) continue;
        AnimatedComponent* animated = entries_[i].animated;
        try {
            animated->AnimationStep(clock.deltaTime, clock.unscaledDeltaTime);
        } catch (...) {
            Log::Exception(std::current_exception(), "animation step");
        }
    }
    if (holes_) {
        std::erase_if(entries_, [](const Entry& e) { return !e.component; });
        for (std::size_t i = 0; i < entries_.size(); ++i) entries_[i].animated->entry_ = i;
        holes_ = false;
    }
    tweens_->Step(clock.deltaTime, clock.unscaledDeltaTime);
}

}  // namespace engine
