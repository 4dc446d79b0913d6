// The four skeleton controls: animator-driven, own animation state, UI graphic, plain renderer.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/core/Ref.h"
#include "game/shell/ui/skeleton/ISkeletonControl.h"

namespace Tarvik {

// The animation is the node's animator state of the same name; looping belongs to the state.
class SkeletonAnimatorControl : public ISkeletonControl {
public:
    // The animator may be null: Initialize and GetData still work, while animation and speed
    // requests have no effect.
    SkeletonAnimatorControl(engine::SkeletonAnimator* component, engine::Animator* animator);
    void Initialize(SkeletonDataAsset data) override;
    void SetAnimation(const std::string& animationName, bool loop) override;
    void SetTimeScale(float timeScale) override;
    SkeletonDataAsset GetData() const override;
    // The speed the animator had at construction; SetTimeScale does not change it.
    float DefaultSpeed() const { return defaultSpeed_; }

private:
    // A reference that can turn null when the component goes; the control does not own the
    // component.
    engine::Ref<engine::SkeletonAnimator> component_;
    engine::Ref<engine::Animator> animator_;
    // Multiplied by every requested time scale, so a scale of 1 brings back the original speed.
    float defaultSpeed_ = 1;
};

// Plays on track 0 of the component's own animation state and honours the loop flag. Requests
// without data or a state are ignored, but any call after the component is gone throws.
class SkeletonAnimationControl : public ISkeletonControl {
public:
    explicit SkeletonAnimationControl(engine::SkeletonAnimation* component)
        : component_(component) {}
    void Initialize(SkeletonDataAsset data) override;
    void SetAnimation(const std::string& animationName, bool loop) override;
    void SetTimeScale(float timeScale) override;
    SkeletonDataAsset GetData() const override;

private:
    engine::Ref<engine::SkeletonAnimation> component_;
};

// Works like the animation control for a skeleton in the UI, with one addition: after new data is
// assigned the graphic's material is marked dirty.
class SkeletonGraphicControl : public ISkeletonControl {
public:
    explicit SkeletonGraphicControl(engine::SkeletonGraphic* component) : component_(component) {}
    void Initialize(SkeletonDataAsset data) override;
    void SetAnimation(const std::string& animationName, bool loop) override;
    void SetTimeScale(float timeScale) override;
    SkeletonDataAsset GetData() const override;

private:
    engine::Ref<engine::SkeletonGraphic> component_;
};

// Draws a pose only: animation and speed requests do nothing.
class SkeletonRendererControl : public ISkeletonControl {
public:
    // Accepts a null pointer, but Initialize and GetData then throw.
    explicit SkeletonRendererControl(engine::SkeletonRenderer* component) : component_(component) {}
    void Initialize(SkeletonDataAsset data) override;
    void SetAnimation(const std::string&, bool) override {}
    void SetTimeScale(float) override {}
    SkeletonDataAsset GetData() const override;

private:
    engine::Ref<engine::SkeletonRenderer> component_;
};

}  // namespace Tarvik
