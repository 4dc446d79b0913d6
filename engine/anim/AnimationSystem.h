// The per-runtime animation step: animators and skeletons, then tweens, at FrameStep::Animation.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/runtime/Runtime.h"

namespace engine {

class TweenManager;

// A component the animation step advances once per frame while it is active and enabled.
class AnimatedComponent {
public:
    AnimatedComponent() = default;
    AnimatedComponent(const AnimatedComponent&) {}  // a copy registers on its own
    AnimatedComponent& operator=(const AnimatedComponent&) { return *this; }
    virtual ~AnimatedComponent() = default;
    // dt is the scaled frame step, unscaledDt the real one.
    virtual void AnimationStep(float dt, float unscaledDt) = 0;
    // Starts loading what the step will read; the pass calls it a few entries ahead.
    virtual void PrefetchStep() const {}

private:
    friend class AnimationSystem;
    bool registered_ = false;
};

class AnimationSystem {
public:
    static constexpr FrameStep kFrameSteps[] = {FrameStep::Animation};

    explicit AnimationSystem(Runtime& runtime);
    ~AnimationSystem();

    // Registers a component; it is dropped once destroyed. Registering twice is harmless.
    template <class C>
    void Add(C* component) {
        Add(component, component, sizeof(C));
    }
    void Add(Component* component, AnimatedComponent* animated, std::size_t bytes = 0);
    TweenManager& Tweens() { return *tweens_; }
    void Step();
    void OnFrameStep(FrameStep) { Step(); }

private:
    struct Entry {
        Ref<Component> ref;
        AnimatedComponent* animated;
        std::size_t bytes;  // the component's size, for loading it ahead
    };
    Runtime& runtime_;
    std::vector<Entry> entries_;
    std::unique_ptr<TweenManager> tweens_;
};

}  // namespace engine
