// Preview widget: each click of its button plays the next animation of a skeleton graphic.
#pragma once

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "framework/component/ComponentBase.h"
#include "game/shell/ui/skeleton/SkeletonGraphicPlayer.h"

namespace Tarvik {

// Start launches the click loop, which looks up both references anew on every round, so a player
// replaced while it waits is the one that gets the next step.
class SkeletonGraphicAnimationPlayer : public Vornex::ComponentBase {
    ENGINE_COMPONENT(SkeletonGraphicAnimationPlayer)
public:
    SkeletonGraphicAnimationPlayer() = default;
    SkeletonGraphicAnimationPlayer(const SkeletonGraphicAnimationPlayer& other)
        : ComponentBase(other),
          button(other.button),
          skeletonGraphicPlayer(other.skeletonGraphicPlayer) {}
    // The copy constructor takes over the source's references, and this hands both to the clone
    // map. A new reference field needs adding in both places.
    void RemapReferences(const engine::CloneMap& map) override {
        map.Remap(button);
        map.Remap(skeletonGraphicPlayer);
    }

    engine::Ref<engine::Button> button;
    engine::Ref<SkeletonGraphicPlayer> skeletonGraphicPlayer;

protected:
    void Start() override;

private:
    // Static with a reference to the component, so the loop can tell after a wait that the
    // component is gone.
    static engine::Task ClickLoop(engine::Ref<SkeletonGraphicAnimationPlayer> self);
};

}  // namespace Tarvik
