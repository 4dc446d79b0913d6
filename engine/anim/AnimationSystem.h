// The per-runtime animation step: animators and skeletons, then tweens, at FrameStep::Animation.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/runtime/Runtime.h"

namespace engine {

class TweenManager;
class AnimationSystem;

// A component the animation step advances once per frame while it is active and enabled.
class AnimatedComponent {
public:
    AnimatedComponent() = default;
    AnimatedComponent(const AnimatedComponent&) {}  // a copy registers on its own
    AnimatedComponent& operator=(const AnimatedComponent&) { return *this; }
    virtual ~AnimatedComponent();
    // dt is the scaled frame step, unscaledDt the real one.
    virtual void AnimationStep(float dt, float unscaledDt) = 0;
    // Starts loading what the step will read; the pass calls it a few entries ahead.
    virtual void PrefetchStep() const {}

private:
    friend class AnimationSystem;
    // Where it is registered, so that freeing it drops its entry: the pass then needs no
    // liveness token per component.
    AnimationSystem* system_ = nullptr;
    std::size_t entry_ = 0;
};

class AnimationSystem {
public:
    static constexpr FrameStep kFrameSteps[] = {FrameStep::Animation};

    explicit AnimationSystem(Runtime& runtime);
    ~AnimationSystem();

    // Registers a component; it is skipped once destroyed and dropped once freed.
    // Registering twice is harmless.
    template <class C>
    void Add(C* component) {
        Add(component, component, sizeof(C));
    }
    void Add(Component* component, AnimatedComponent* animated, std::size_t bytes = 0);
    TweenManager& Tweens() { return *tweens_; }
    void Step();
    void OnFrameStep(FrameStep) { Step(); }

private:
    friend class AnimatedComponent;
    struct Entry {
        Component* component;  // null once freed
        AnimatedComponent* animated;
        std::size_t bytes;  // the component's size, for loading it ahead
    };
    void Forget(std::size_t entry) {
        entries_[entry].component = nullptr;
        holes_ = true;
    }
    Runtime& runtime_;
    std::vector<Entry> entries_;
    bool holes_ = false;
    std::unique_ptr<TweenManager> tweens_;
};

}  // namespace engine
