/*
 * Builds skeletons from shared, read-only data and moves them on once per animation step. Awake
 * registers the animated kinds with the AnimationSystem and builds the skeleton if data is already
 * set; each later step advances the animation state where there is one, carries out a postponed
 * rebuild, and then recomputes the bones' world transforms. A rebuild asked for while the state is
 * draining its callbacks is only noted in a flag, because it would destroy the state those
 * callbacks run in.
 */
#include "engine/anim/SkeletonRenderer.h"

#include "engine/anim/Animator.h"
#include "engine/core/Node.h"

namespace engine {

// A copy shares the data but not the built skeleton; it starts unbuilt and makes its own pose.
SkeletonRenderer::SkeletonRenderer(const SkeletonRenderer& other)
    : Component(other), data_(other.data_) {}

void SkeletonRenderer::SetSkeletonDataAsset(std::shared_ptr<const SkeletonData> data) {
    data_ = std::move(data);
    // A skeleton that is already built keeps its old data until Initialize(true).
    if (!skeleton_ && GetNode()) Initialize(false);
}

void SkeletonRenderer::Awake() {
    if (data_) Initialize(false);
}

void SkeletonRenderer::Initialize(bool overwrite) {
    if (skeleton_ && !overwrite) return;
    skeleton_.reset();
    if (!data_) return;
    skeleton_.emplace(data_);
    OnInitialized();
}

Vector3 SkeletonRenderer::BoneWorldPosition(const Bone& bone) const {
    // Without a node the result stays in the skeleton's own coordinates.
    Vector3 local{bone.WorldX(), bone.WorldY(), 0};
    return GetNode() ? GetNode()->TransformPoint(local) : local;
}

// AnimatedComponent is default-constructed, so the copy takes over no registration; it adds itself
// in its own Awake. The state and any pending rebuild are left behind too.
SkeletonAnimation::SkeletonAnimation(const SkeletonAnimation& other)
    : SkeletonRenderer(other),
      AnimatedComponent(),
      timeScale(other.timeScale),
      animationName(other.animationName),
      loop(other.loop) {}

AnimatedComponent::Span SkeletonAnimation::StepReads() const {
    // From the skeleton's placement (its last fields, and the optional's flag after them) to
    // the end of the state's per-frame fields.
    const char* begin = reinterpret_cast<const char*>(&skeleton_ + 1) - 48;
    // Both ends come from member addresses, so the span depends on the order in which the class
    // declares its fields.
    const char* end = reinterpret_cast<const char*>(&state_) + AnimationState::kStepBytes;
    return {begin, static_cast<std::size_t>(end - begin)};
}

void SkeletonAnimation::Awake() {
    GetNode()->GetRuntime().Service<AnimationSystem>().Add(this);
    SkeletonRenderer::Awake();
}

void SkeletonAnimation::OnInitialized() {
    built_ = &state_.emplace(data_);
    // An unknown name is passed over: the skeleton is built, with nothing on track 0.
    if (!animationName.empty() && data_->FindAnimation(animationName))
        built_->SetAnimation(0, animationName, loop);
}

void SkeletonAnimation::Initialize(bool overwrite) {
    // The callbacks run inside the state held in place here: replacing it under them would
    // leave them in a destroyed one.
    if (overwrite && built_ && built_->Draining()) {
        rebuildPending_ = true;
        return;
    }
    if (overwrite) rebuildPending_ = false;
    SkeletonRenderer::Initialize(overwrite);
}

void SkeletonAnimation::AnimationStep(float dt, float) {
    if (!built_) return;
    built_->Update(dt * timeScale);
    // Update has returned by now, so a rebuild noted by one of its callbacks can replace the
    // state.
    if (rebuildPending_) Initialize(true);
    // Comes last so that a skeleton rebuilt just above also gets its transforms in this step.
    if (skeleton_) skeleton_->UpdateWorldTransform();
}

void SkeletonAnimation::PrefetchStep() const {
    if (built_) built_->Prefetch();
    if (skeleton_) skeleton_->Prefetch();
}

void SkeletonAnimator::Awake() {
    GetNode()->GetRuntime().Service<AnimationSystem>().Add(this);
    SkeletonRenderer::Awake();
}

void SkeletonAnimator::AnimationStep(float, float) {
    if (!skeleton_) return;
    auto* animator = GetComponent<Animator>();
    // Cleared on each step, so a clip that the data lacks leaves an empty name rather than the
    // previous one.
    currentClip_.clear();
    if (animator && animator->LayerCount() > 0) {
        auto clips = animator->GetCurrentAnimatorClipInfo(0);
        if (!clips.empty() && data_->FindAnimation(clips[0].clipName))
            currentClip_ = clips[0].clipName;
    }
    skeleton_->UpdateWorldTransform();
}

SkeletonGraphic::SkeletonGraphic(const SkeletonGraphic& other)
    : Component(other),
      AnimatedComponent(),
      timeScale(other.timeScale),
      startingAnimation(other.startingAnimation),
      startingLoop(other.startingLoop),
      color(other.color),
      fitToFrame(other.fitToFrame),
      fitMargin(other.fitMargin),
      data_(other.data_) {}

void SkeletonGraphic::Awake() {
    GetNode()->GetRuntime().Service<AnimationSystem>().Add(this);
    if (data_) Initialize(false);
}

void SkeletonGraphic::Initialize(bool overwrite) {
    if (overwrite && state_ && state_->Draining()) {  // as in SkeletonAnimation
        rebuildPending_ = true;
        return;
    }
    if (overwrite) rebuildPending_ = false;
    if (skeleton_ && !overwrite) return;
    // Both go before the data check, so rebuilding with null data leaves the component empty.
    skeleton_.reset();
    state_.reset();
    if (!data_) return;
    skeleton_.emplace(data_);
    state_.emplace(data_);
    if (!startingAnimation.empty() && data_->FindAnimation(startingAnimation))
        state_->SetAnimation(0, startingAnimation, startingLoop);
}

void SkeletonGraphic::AnimationStep(float dt, float) {
    if (!state_) return;
    state_->Update(dt * timeScale);
    if (rebuildPending_) Initialize(true);
    if (skeleton_) skeleton_->UpdateWorldTransform();
}

}  // namespace engine
