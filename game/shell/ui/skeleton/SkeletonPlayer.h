// Plays a skeleton on whichever kind of skeleton component its node carries.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"
#include "framework/component/ComponentBase.h"
#include "game/shell/ui/skeleton/ISkeletonControl.h"

namespace Tarvik {

class SkeletonPlayer : public Vornex::ComponentBase {
    ENGINE_COMPONENT(SkeletonPlayer)
public:
    SkeletonPlayer() = default;
    // A copy chooses its own control when it is created.
    SkeletonPlayer(const SkeletonPlayer& other)
        : ComponentBase(other),
          startAnimationName(other.startAnimationName),
          startingLoop(other.startingLoop),
          startingTimeScale(other.startingTimeScale) {}

    std::string startAnimationName;
    bool startingLoop = false;
    float startingTimeScale = 1;

    // Nothing for none or when the node has no skeleton component.
    void Initialize(SkeletonDataAsset data);
    // Again with the data the component already holds.
    void Initialize();
    // With skeleton data from the built-in resources.
    void Initialize(const std::string& path);
    void SetAnimation(const std::string& animationName, bool loop);
    void SetTimeScale(float timeScale);
    void SetSortingLayer(int sortingLayerId, int orderInLayer);

    ISkeletonControl* Control() const { return control_.get(); }
    engine::Renderer* GetRenderer() const { return renderer_.Get(); }

protected:
    void Awake() override;

private:
    ISkeletonControl& RequireControl(const char* operation) const;

    std::unique_ptr<ISkeletonControl> control_;
    engine::Ref<engine::Renderer> renderer_;
};

}  // namespace Tarvik
