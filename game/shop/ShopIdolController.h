// The shop's host character: the shop idol's stand under the shop, brought on when it opens.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/anim/Tween.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "framework/component/ComponentBase.h"
#include "framework/component/FieldBinding.h"

namespace Tarvik {

class ShopIdolController : public Vornex::ComponentBase {
    ENGINE_COMPONENT(ShopIdolController)
public:
    static constexpr std::int64_t kIdolCharacterId = 500201;
    // The appearance: the stand rises this far into its place while it fades in.
    static constexpr float kShowRise = 40;
    static constexpr float kShowSeconds = 0.35f;

    // The node that holds the character.
    engine::Ref<engine::Node> parent;

    ShopIdolController() = default;
    // A copy plays nothing yet: a running appearance belongs to the original.
    ShopIdolController(const ShopIdolController& other)
        : ComponentBase(other), parent(other.parent) {}

    void RemapReferences(const engine::CloneMap& map) override { map.Remap(parent); }

    // The stand again: from the idol's downloaded template (the café's bundles), the kit's
    // figure without one; kept hidden, any appearance stopped, until PlayAnimation.
    void Initialize();
    // Shows the stand and plays its appearance from the start; the stand always ends where the
    // layout put it, fully opaque.
    void PlayAnimation();
    void PlayVoice();

    // The appearance running now, or null.
    const engine::Tween* ShowTween() const { return showTween_.get(); }
    // Where the layout puts the stand.
    engine::Vector2 RestPosition() const { return restPosition_; }

    VORNEX_BIND_FIELDS(ShopIdolController, parent)

private:
    void StopShow();
    std::shared_ptr<engine::Sequence> showTween_;
    engine::Vector2 restPosition_{};
    bool restKnown_ = false;
};

}  // namespace Tarvik
