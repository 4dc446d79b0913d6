/*
 * Adapts four engine skeleton components to one control interface, so a player can set data,
 * animation and speed without knowing the component kind. Calls on a component pass through a
 * check that throws once it is gone, and the four Initialize methods share one routine that
 * disables, or assigns and rebuilds. The kinds differ in playback: the animator-driven one plays
 * states on a separate animator, while the animation and graphic ones write to track 0 of the
 * component's own state.
 */
#include "game/shell/ui/skeleton/SkeletonControl.h"

#include <stdexcept>

namespace Tarvik {

namespace {
// A control outlives nothing: its component is on the player's own node.
template <class C>
C& Require(const engine::Ref<C>& ref) {
    // A reference that was null from the start ends here as well, so a control built on a null
    // component throws at its first use and not in its constructor.
    if (!ref) throw std::logic_error("the skeleton component of this player is gone");
    return *ref.Get();
}

// None disables the component; data is assigned and the skeleton rebuilt.
template <class C>
void AssignAndRebuild(C& component, SkeletonDataAsset data) {
    // Null data returns before the assignment, so the component is switched off but this routine
    // leaves its current asset in place.
    if (!data) {
        component.SetEnabled(false);
        return;
    }
    component.SetEnabled(true);
    // The asset goes in before the rebuild, so the rebuild finds the new data.
    component.SetSkeletonDataAsset(std::move(data));
    component.Initialize(true);
}
}  // namespace

// The animator's speed is read once, here, as the base for later time scales; without an animator
// the base is 1.
SkeletonAnimatorControl::SkeletonAnimatorControl(engine::SkeletonAnimator* component,
                                                 engine::Animator* animator)
    : component_(component), animator_(animator), defaultSpeed_(animator ? animator->Speed() : 1) {}

void SkeletonAnimatorControl::Initialize(SkeletonDataAsset data) {
    AssignAndRebuild(Require(component_), std::move(data));
}

void SkeletonAnimatorControl::SetAnimation(const std::string& animationName, bool /*loop*/) {
    // The component must exist and hold data even though the animator does the playing; a missing
    // animator just drops the request.
    if (!Require(component_).SkeletonDataAsset()) return;
    if (engine::Animator* animator = animator_.Get()) animator->Play(animationName);
}

void SkeletonAnimatorControl::SetTimeScale(float timeScale) {
    // The scale multiplies the speed kept from construction, not the current one, so calls do not
    // compound: with a base of 1.5, scales 2 and then 0.5 give 3 and then 0.75.
    if (engine::Animator* animator = animator_.Get()) animator->SetSpeed(defaultSpeed_ * timeScale);
}

SkeletonDataAsset SkeletonAnimatorControl::GetData() const {
    return Require(component_).SkeletonDataAsset();
}

void SkeletonAnimationControl::Initialize(SkeletonDataAsset data) {
    AssignAndRebuild(Require(component_), std::move(data));
}

void SkeletonAnimationControl::SetAnimation(const std::string& animationName, bool loop) {
    engine::SkeletonAnimation& c = Require(component_);
    // A component without data or without a state ignores the request, so an animation asked for
    // before Initialize is lost and not queued.
    if (!c.SkeletonDataAsset() || !c.State()) return;
    c.State()->SetAnimation(0, animationName, loop);
}

void SkeletonAnimationControl::SetTimeScale(float timeScale) {
    // Replaces the component's scale outright; unlike the animator control there is no base speed
    // to multiply.
    Require(component_).timeScale = timeScale;
}

SkeletonDataAsset SkeletonAnimationControl::GetData() const {
    return Require(component_).SkeletonDataAsset();
}

void SkeletonGraphicControl::Initialize(SkeletonDataAsset data) {
    engine::SkeletonGraphic& c = Require(component_);
    // Noted before the move below, which leaves the pointer empty.
    const bool assigned = data != nullptr;
    AssignAndRebuild(c, std::move(data));
    if (assigned) c.SetMaterialDirty();
}

void SkeletonGraphicControl::SetAnimation(const std::string& animationName, bool loop) {
    engine::SkeletonGraphic& c = Require(component_);
    // Asks the graphic whether it is valid, where the animation control looks for a data asset.
    if (!c.IsValid() || !c.State()) return;
    c.State()->SetAnimation(0, animationName, loop);
}

void SkeletonGraphicControl::SetTimeScale(float timeScale) {
    Require(component_).timeScale = timeScale;
}

SkeletonDataAsset SkeletonGraphicControl::GetData() const {
    return Require(component_).SkeletonDataAsset();
}

void SkeletonRendererControl::Initialize(SkeletonDataAsset data) {
    AssignAndRebuild(Require(component_), std::move(data));
}

SkeletonDataAsset SkeletonRendererControl::GetData() const {
    return Require(component_).SkeletonDataAsset();
}

}  // namespace Tarvik
