// Plays prepared effect objects in turn, each shown for two seconds of game time.
#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace Tarvik {

class GrowthEffectController : public engine::Component {
    ENGINE_COMPONENT(GrowthEffectController)
public:
    static constexpr float kShowSeconds = 2;

    GrowthEffectController() = default;
    GrowthEffectController(const GrowthEffectController& other)
        : Component(other), growthEffectList(other.growthEffectList) {}
    void RemapReferences(const engine::CloneMap& map) override {
        for (auto& effect : growthEffectList) map.Remap(effect);
    }

    std::vector<engine::Ref<engine::Node>> growthEffectList;
    std::vector<engine::Ref<engine::Animator>> animatorList;
    int index = 0;

    // Starts one more sequence; several may run at once.
    void Play();

protected:
    void Start() override;

private:
    static engine::Task Sequence(engine::Ref<GrowthEffectController> self);
};

}  // namespace Tarvik
