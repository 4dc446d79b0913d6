// The per-runtime animation step: animators and skeletons, then tweens, at FrameStep::Animation.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/runtime/Runtime.h"

namespace engine {

class TweenManager;
class AnimationSystem;

// A component the animation step advances once per frame while it is active and enabled.
// Its OnEnable and OnDisable call SetStepping, so that the pass knows which to step without
// loading each component: a class that overrides them calls its base's.
class AnimatedComponent {
public:
    AnimatedComponent() = default;
    AnimatedComponent(const AnimatedComponent&) {}  // a copy registers on its own
    AnimatedComponent& operator=(const AnimatedComponent&) { return *this; }
    virtual ~AnimatedComponent();
    // dt is the scaled frame step, unscaledDt the real one.
    virtual void AnimationStep(float dt, float unscaledDt) = 0;
    // Starts loading what the step will read through pointers; the pass calls it a few
    // entries ahead, once the bytes StepReads names are at hand.
    virtual void PrefetchStep() const {}

protected:
    // The bytes of this component the step reads, loaded ahead by the pass: by default the
    // whole component.
    struct Span {
        const void* begin = nullptr;
        std::size_t bytes = 0;
    };
    virtual Span StepReads() const { return {}; }
    // From OnEnable (true) and OnDisable (false).
    void SetStepping(bool live);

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
        AnimatedComponent* animated;  // null once freed
        const char* reads;            // what its step reads, for loading it ahead
        std::uint32_t bytes;
        bool live;  // active and enabled, as its component last told
    };
    void Forget(std::size_t entry) {
        entries_[entry].animated = nullptr;
        holes_ = true;
    }
    Runtime& runtime_;
    std::vector<Entry> entries_;
    bool holes_ = false;
    std::unique_ptr<TweenManager> tweens_;
};

}  // namespace engine
