// The shop's host character: the shop idol's stand under the shop, brought on when it opens.
#pragma once

#include <cstdint>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "framework/component/ComponentBase.h"
#include "framework/component/FieldBinding.h"

namespace Tarvik {

class ShopIdolController : public Vornex::ComponentBase {
    ENGINE_COMPONENT(ShopIdolController)
public:
    static constexpr std::int64_t kIdolCharacterId = 500201;

    // The node that holds the character.
    engine::Ref<engine::Node> parent;

    void RemapReferences(const engine::CloneMap& map) override { map.Remap(parent); }

    // The stand again: from the idol's downloaded template (the café's bundles), the kit's
    // figure without one; kept hidden until PlayAnimation.
    void Initialize();
    void PlayAnimation();
    void PlayVoice();

    VORNEX_BIND_FIELDS(ShopIdolController, parent)
};

}  // namespace Tarvik
