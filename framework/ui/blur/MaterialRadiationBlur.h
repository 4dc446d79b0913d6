// Radial blur on a material whose density and exposure follow an animated 0-to-1 progress.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace Vornex::ImageEffects {

class MaterialRadiationBlur : public engine::Component {
    ENGINE_COMPONENT(MaterialRadiationBlur)
public:
    static constexpr float refValue = 4.0f;  // the density limit
    static constexpr float kMinRadiation = 0.35f;
    static constexpr float kMaxRadiation = 1.15f;

    float progress = 0;
    float minRadiation = kMinRadiation;
    float maxRadiation = kMaxRadiation;
    float curRadiation = kMinRadiation;
    float blurValue = 0;
    std::shared_ptr<engine::Material> material;

    void SetProgress(float prog);
    const std::shared_ptr<engine::Material>& GetMaterial() const { return material; }

    // The per-frame step shared with the screen-capturing radial blur: "fDensity" from the
    // progress (never above the limit) and "fExposure" between the two radiations.
    static void ApplyRadialStep(engine::Material* material, float progress, float minRadiation,
                                float maxRadiation, float& blurValue, float& curRadiation);

protected:
    void Start() override;
    void Update() override;
};

}  // namespace Vornex::ImageEffects
