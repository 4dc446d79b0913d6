// The skeleton component kinds: a plain renderer, one with its own animation state, one
// driven by the node's animator, and one drawn inside the UI canvas.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/anim/AnimationState.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonFit.h"
#include "engine/core/Component.h"

namespace engine {

// Draws a skeleton's pose; no animation of its own.
class SkeletonRenderer : public Component {
    ENGINE_COMPONENT(SkeletonRenderer)
public:
    SkeletonRenderer() = default;
    SkeletonRenderer(const SkeletonRenderer& other);

    const std::shared_ptr<const SkeletonData>& SkeletonDataAsset() const { return data_; }
    // Assigns data; takes effect at Initialize (or at once when nothing was built yet).
    void SetSkeletonDataAsset(std::shared_ptr<const SkeletonData> data);
    // Builds the skeleton (and animation state) from the data; overwrite rebuilds it.
    virtual void Initialize(bool overwrite);
    bool IsValid() const { return skeleton_.has_value(); }
    Skeleton* GetSkeleton() const { return skeleton_ ? &*skeleton_ : nullptr; }
    // A bone's position in world space, through this node's transform.
    Vector3 BoneWorldPosition(const Bone& bone) const;

protected:
    void Awake() override;
    virtual void OnInitialized() {}
    std::shared_ptr<const SkeletonData> data_;
    // In place, its placement last: the frame's animation pass reads it with the component.
    mutable std::optional<Skeleton> skeleton_;
};

// A skeleton with its own animation state, advanced in the frame's animation step. Laid out
// so that the step reads two cache lines of it: the skeleton's placement and the step's own
// interface in one, the time scale and the state's per-frame fields in the next.
class alignas(64) SkeletonAnimation : public SkeletonRenderer, public AnimatedComponent {
    ENGINE_COMPONENT(SkeletonAnimation)
public:
    SkeletonAnimation() = default;
    SkeletonAnimation(const SkeletonAnimation& other);

    AnimationState* State() const { return built_; }
    // A rebuild asked for by one of the state's own callbacks waits until they have returned.
    void Initialize(bool overwrite) override;
    void AnimationStep(float dt, float unscaledDt) override;
    void PrefetchStep() const override;

    float timeScale = 1;

private:
    bool rebuildPending_ = false;
    // The state once built: the optional's own flag lies past the whole state.
    AnimationState* built_ = nullptr;
    std::optional<AnimationState> state_;

public:
    // Played looping (or not) on track 0 when the skeleton is built.
    std::string animationName;
    bool loop = true;

protected:
    void Awake() override;
    void OnEnable() override { SetStepping(true); }
    void OnDisable() override { SetStepping(false); }
    void OnInitialized() override;
    Span StepReads() const override;
};

// A skeleton whose animation is chosen by the node's animator: it shows the clip named
// by the animator's current state on each layer.
class SkeletonAnimator : public SkeletonRenderer, public AnimatedComponent {
    ENGINE_COMPONENT(SkeletonAnimator)
public:
    SkeletonAnimator() = default;
    SkeletonAnimator(const SkeletonAnimator& other)
        : SkeletonRenderer(other), AnimatedComponent() {}
    // The clip of the skeleton data shown on layer 0, "" when the state names none.
    const std::string& CurrentClip() const { return currentClip_; }
    void AnimationStep(float dt, float unscaledDt) override;

protected:
    void Awake() override;
    void OnEnable() override { SetStepping(true); }
    void OnDisable() override { SetStepping(false); }

private:
    std::string currentClip_;
};

// A skeleton drawn inside the UI canvas, with its own animation state.
class SkeletonGraphic : public Component, public AnimatedComponent {
    ENGINE_COMPONENT(SkeletonGraphic)
public:
    SkeletonGraphic() = default;
    SkeletonGraphic(const SkeletonGraphic& other);

    const std::shared_ptr<const SkeletonData>& SkeletonDataAsset() const { return data_; }
    void SetSkeletonDataAsset(std::shared_ptr<const SkeletonData> data) { data_ = std::move(data); }
    // A rebuild asked for by one of the state's own callbacks waits until they have returned.
    void Initialize(bool overwrite);
    bool IsValid() const { return skeleton_.has_value(); }
    Skeleton* GetSkeleton() const { return skeleton_ ? &*skeleton_ : nullptr; }
    AnimationState* State() const { return state_ ? &*state_ : nullptr; }

    float timeScale = 1;
    std::string startingAnimation;
    bool startingLoop = true;
    Color color = Color::White();
    // Drawn to fill the node's rectangle (less the margin, a fraction of it on each side)
    // rather than a skeleton unit to a canvas unit: the figure's size is the layout's frame.
    bool fitToFrame = false;
    float fitMargin = 0.04f;
    // The placement the renderer worked out for the data and the frame; it keeps it while
    // both stay, so the figure does not swell and shrink with its motions.
    std::optional<SkeletonFit> FitFor(const Rect& frame) const {
        if (fitData_ != data_.get() || !(fitFrame_ == frame)) return std::nullopt;
        return fit_;
    }
    void KeepFit(const Rect& frame, SkeletonFit fit) const {
        fitData_ = data_.get();
        fitFrame_ = frame;
        fit_ = fit;
    }
    // Counts material rebuild requests; the renderer rebuilds once per frame.
    void SetMaterialDirty() { ++materialDirtyCount_; }
    int MaterialDirtyCount() const { return materialDirtyCount_; }
    void AnimationStep(float dt, float unscaledDt) override;

protected:
    void Awake() override;
    void OnEnable() override { SetStepping(true); }
    void OnDisable() override { SetStepping(false); }

private:
    std::shared_ptr<const SkeletonData> data_;
    // In place: the frame's animation pass reads it with the component.
    mutable std::optional<Skeleton> skeleton_;
    mutable std::optional<AnimationState> state_;  // in place, as in SkeletonAnimation
    int materialDirtyCount_ = 0;
    bool rebuildPending_ = false;
    mutable const SkeletonData* fitData_ = nullptr;
    mutable Rect fitFrame_;
    mutable std::optional<SkeletonFit> fit_;
};

}  // namespace engine
