// A two-layer fill gauge with a step-up animation and its sound.
#pragma once

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "framework/component/ComponentBase.h"

namespace Tarvik {

class GageController : public Vornex::ComponentBase {
    ENGINE_COMPONENT(GageController)
public:
    GageController() = default;
    GageController(const GageController& other)
        : ComponentBase(other), MainGage(other.MainGage), SubGage(other.SubGage) {}
    void RemapReferences(const engine::CloneMap& map) override {
        map.Remap(MainGage);
        map.Remap(SubGage);
    }

    static constexpr float kStep = 0.01f;

    engine::Ref<engine::Image> MainGage;
    engine::Ref<engine::Image> SubGage;

    // Clamped to 0 to 1.
    void SetMainGageValue(float value);
    void SetSubGageValue(float value);
    // Raises the main fill by one step per frame until it is past end, with the step-up sound.
    engine::Task PlayGageAnimation(float end);

private:
    static engine::Task Animate(engine::Ref<GageController> self, float end);
    engine::Image& Require(const engine::Ref<engine::Image>& gauge, const char* name) const;
};

}  // namespace Tarvik
