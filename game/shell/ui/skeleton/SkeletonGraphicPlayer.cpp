/*
 * Drives a UI skeleton graphic: takes skeleton data, plays animations by name on track 0 and steps
 * through the data's animations in order. Most operations first pass through IsInitialize, which
 * adopts the graphic's own data when none was given. The cached animation list points into the
 * held data, so the two are replaced together.
 */
#include "game/shell/ui/skeleton/SkeletonGraphicPlayer.h"

#include "engine/core/Node.h"

namespace Tarvik {

void SkeletonGraphicPlayer::Awake() {
    if (!skeletonGraphic) skeletonGraphic = GetComponent<engine::SkeletonGraphic>();
    engine::SkeletonGraphic* graphic = skeletonGraphic.Get();
    // The order of the tests matters: IsInitialize can adopt data or disable the graphic, and it
    // is not reached when playOnCreate is off.
    if (playOnCreate && graphic && IsInitialize() && !graphic->startingAnimation.empty())
        PlayAnimation(graphic->startingAnimation, graphic->startingLoop, 0);
}

void SkeletonGraphicPlayer::Initialize(SkeletonDataAsset data) {
    // Null data is ignored and the current skeleton stays, unlike in the skeleton controls, which
    // disable the component.
    if (!data) return;
    engine::SkeletonGraphic* graphic = skeletonGraphic.Get();
    animationIndex_ = 0;
    // The list holds pointers into the old data's animations, so it is dropped before that data is
    // released.
    defaultList_.reset();
    skeletonDataAsset_ = data;
    // Without a graphic the data is still remembered, but IsInitialize reports false until there
    // is one.
    if (!graphic) return;
    graphic->SetEnabled(true);
    graphic->SetSkeletonDataAsset(std::move(data));
    graphic->Initialize(true);
    graphic->SetMaterialDirty();
    if (!graphic->startingAnimation.empty()) PlayAnimation(graphic->startingAnimation, true, 0);
}

// More than a query: it takes over the graphic's asset if the player has none, and disables a
// graphic that has no data at all.
bool SkeletonGraphicPlayer::IsInitialize() {
    engine::SkeletonGraphic* graphic = skeletonGraphic.Get();
    if (!graphic) return false;
    if (skeletonDataAsset_) return true;
    if (graphic->SkeletonDataAsset()) {
        skeletonDataAsset_ = graphic->SkeletonDataAsset();
        return true;
    }
    graphic->SetEnabled(false);
    return false;
}

void SkeletonGraphicPlayer::PlayAnimation(const std::string& animationName, bool loop,
                                          int /*trackIndex*/) {
    // A name the data does not know is ignored, and the animation now on the track keeps running.
    if (!IsInitialize() || !skeletonDataAsset_->FindAnimation(animationName)) return;
    engine::AnimationState* state = skeletonGraphic->State();
    if (!state) return;
    state->ClearTrack(0);
    state->SetAnimation(0, animationName, loop);
}

void SkeletonGraphicPlayer::PlayAnimation(const engine::SkeletonAnimationData& animation, bool loop,
                                          int trackIndex) {
    PlayAnimation(animation.name, loop, trackIndex);
}

void SkeletonGraphicPlayer::SetTimeScale(float timeScale) {
    // A scale set before there is data is dropped, not kept for later.
    if (IsInitialize()) skeletonGraphic->timeScale = timeScale;
}

const std::vector<engine::SkeletonAnimationData>* SkeletonGraphicPlayer::AnimationList() {
    // Points into the shared data, so the result must not be used past the next Initialize, which
    // may release it.
    return IsInitialize() ? &skeletonDataAsset_->animations : nullptr;
}

const std::vector<const engine::SkeletonAnimationData*>*
SkeletonGraphicPlayer::GetDefaultSkeletonAnimationList() {
    if (!IsInitialize()) return nullptr;
    // Built on first request; the entries point at the data's own elements and are not copies.
    if (!defaultList_) {
        defaultList_.emplace();
        for (const auto& animation : skeletonDataAsset_->animations)
            defaultList_->push_back(&animation);
    }
    return &*defaultList_;
}

void SkeletonGraphicPlayer::PlayNextStepAnimation() {
    if (!skeletonGraphic) return;
    const auto* list = GetDefaultSkeletonAnimationList();
    if (!list || list->empty()) return;
    // Keeps the index inside the list before it is used as a subscript.
    if (animationIndex_ < 0 || animationIndex_ >= static_cast<int>(list->size()))
        animationIndex_ = 0;
    PlayAnimation(*(*list)[static_cast<std::size_t>(animationIndex_)], true, 0);
    // With three animations, successive calls play entries 0, 1, 2 and then 0 again.
    animationIndex_ = (animationIndex_ + 1) % static_cast<int>(list->size());
}

}  // namespace Tarvik
