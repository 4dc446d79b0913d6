// Plays a skeleton drawn inside the UI canvas; steps through its animations on request.
#pragma once

#include <optional>
#include <vector>

#include "engine/anim/SkeletonRenderer.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "game/shell/ui/skeleton/RigPlayer.h"

namespace Tarvik {

class SkeletonGraphicPlayer : public RigPlayer {
    ENGINE_COMPONENT(SkeletonGraphicPlayer)
public:
    SkeletonGraphicPlayer() = default;
    SkeletonGraphicPlayer(const SkeletonGraphicPlayer& other)
        : RigPlayer(other),
          skeletonGraphic(other.skeletonGraphic),
          playOnCreate(other.playOnCreate) {}
    void RemapReferences(const engine::CloneMap& map) override { map.Remap(skeletonGraphic); }

    // The graphic on this node when the layout leaves it empty.
    engine::Ref<engine::SkeletonGraphic> skeletonGraphic;
    bool playOnCreate = false;

    void Initialize(SkeletonDataAsset data) override;
    // Track 0 always; every caller passes 0 and the index does not choose the track.
    void PlayAnimation(const std::string& animationName, bool loop, int trackIndex) override;
    void PlayAnimation(const engine::SkeletonAnimationData& animation, bool loop, int trackIndex);
    void SetTimeScale(float timeScale) override;
    bool IsInitialize() override;

    // The skeleton data's animations; none before initialisation.
    const std::vector<engine::SkeletonAnimationData>* AnimationList();
    // Every animation of the data in data order, kept until the next Initialize.
    const std::vector<const engine::SkeletonAnimationData*>* GetDefaultSkeletonAnimationList();
    // Plays the next animation of the default list, looped, wrapping after the last.
    void PlayNextStepAnimation();

    const SkeletonDataAsset& SkeletonData() const { return skeletonDataAsset_; }
    int AnimationIndex() const { return animationIndex_; }

protected:
    void Awake() override;

private:
    SkeletonDataAsset skeletonDataAsset_;
    int animationIndex_ = 0;
    std::optional<std::vector<const engine::SkeletonAnimationData*>> defaultList_;
};

}  // namespace Tarvik
