// The per-runtime animation step: animators and skeletons, then tweens, in FramePhase::Animation.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Runtime;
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
    explicit AnimationSystem(Runtime& runtime);
    ~AnimationSystem();

    // The system of a runtime, created (and hooked into its frame) on first use.
    static AnimationSystem& Get(Runtime& runtime);
    static AnimationSystem& Current();

    // Registers a component; it is dropped once destroyed. Registering twice is harmless.
    void Add(Component* component, AnimatedComponent* animated);
    TweenManager& Tweens() { return *tweens_; }
    void Step();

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
