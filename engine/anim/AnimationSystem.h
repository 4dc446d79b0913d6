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
    virtual ~AnimatedComponent() = default;
    // dt is the scaled frame step, unscaledDt the real one.
    virtual void AnimationStep(float dt, float unscaledDt) = 0;
};

class AnimationSystem {
public:
    static constexpr FrameStep kFrameSteps[] = {FrameStep::Animation};

    explicit AnimationSystem(Runtime& runtime);
    ~AnimationSystem();

    // Registers a component; it is dropped once destroyed. Registering twice is harmless.
    void Add(Component* component, AnimatedComponent* animated);
    TweenManager& Tweens() { return *tweens_; }
    void Step();
    void OnFrameStep(FrameStep) { Step(); }

private:
    struct Entry {
        Ref<Component> ref;
        AnimatedComponent* animated;
    };
    Runtime& runtime_;
    std::vector<Entry> entries_;
    std::unique_ptr<TweenManager> tweens_;
};

}  // namespace engine
