#include "engine/anim/AnimationSystem.h"

#include <algorithm>
#include <cstdint>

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

void AnimatedComponent::SetStepping(bool live) {
    if (system_) system_->entries_[entry_].live = live;
}

AnimationSystem::~AnimationSystem() {
    // Components that outlive the runtime's services have nothing left to tell.
    for (Entry& e : entries_)
        if (e.animated) e.animated->system_ = nullptr;
}

void AnimationSystem::Add(Component* component, AnimatedComponent* animated, std::size_t bytes) {
    if (animated->system_) return;
    animated->system_ = this;
    animated->entry_ = entries_.size();
    AnimatedComponent::Span reads = animated->StepReads();
    if (!reads.begin) reads = {component, bytes};
    entries_.push_back({animated, static_cast<const char*>(reads.begin),
                        static_cast<std::uint32_t>(reads.bytes), component->IsActiveAndEnabled()});
}

void AnimationSystem::Step() {
    const Clock& clock = runtime_.GetClock();
    // Components added by a callback during the pass wait for the next frame.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
        // A thousand figures outgrow the core's cache, and each step reads its component and
        // then its track apart on the heap (and its bones when one was set): the loads start
        // ahead, the component's first so that its own pointers are at hand the round after.
        if (i + 2 * kAhead < entries_.size()) {
            const Entry& e = entries_[i + 2 * kAhead];
            if (e.animated && e.live) {
                const auto end = reinterpret_cast<std::uintptr_t>(e.reads) + e.bytes;
                for (auto line = reinterpret_cast<std::uintptr_t>(e.reads) & ~std::uintptr_t{63};
                     line < end; line += 64)
                    __builtin_prefetch(reinterpret_cast<const void*>(line));
            }
        }
        if (i + kAhead < entries_.size()) {
            const Entry& e = entries_[i + kAhead];
            if (e.animated && e.live) e.animated->PrefetchStep();
        }
        // A destroyed component is no longer live; a freed one has left its entry.
        const Entry& e = entries_[i];
        if (!e.animated || !e.live) continue;
        try {
            e.animated->AnimationStep(clock.deltaTime, clock.unscaledDeltaTime);
        } catch (...) {
            Log::Exception(std::current_exception(), "animation step");
        }
    }
    if (holes_) {
        std::erase_if(entries_, [](const Entry& e) { return !e.animated; });
        for (std::size_t i = 0; i < entries_.size(); ++i) entries_[i].animated->entry_ = i;
        holes_ = false;
    }
    tweens_->Step(clock.deltaTime, clock.unscaledDeltaTime);
}

}  // namespace engine
