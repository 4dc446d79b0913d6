// Radial blur over a screenshot taken once at start, its strength following an animated progress.
#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "framework/ui/blur/PostEffectsBase.h"

namespace Vornex::ImageEffects {

// Uses the same radial step as MaterialRadiationBlur but on a still picture, so later changes in
// the scene do not appear in it.
class RadiationBlurControl : public PostEffectsBase {
    ENGINE_COMPONENT(RadiationBlurControl)
public:
    static constexpr float refValue = 4.0f;  // the density limit

    RadiationBlurControl() = default;
    // Only progress and the base are copied; the copy finds its own material and takes its own
    // screenshot in Start.
    RadiationBlurControl(const RadiationBlurControl& other)
        : PostEffectsBase(other), progress(other.progress) {}

    float progress = 0;
    // Start assigns the radiations again, so values set before it are lost.
    float minRadiation = 0.35f;
    float maxRadiation = 1.15f;
    float curRadiation = 0.35f;
    // Rewritten by each Update as progress times the limit: 0.25 gives 1.
    float blurValue = 0;
    std::shared_ptr<engine::Material> material;
    std::shared_ptr<engine::Texture2D> rendTexture;

    bool CheckResources() override { return CheckSupport(false); }

protected:
    void Start() override;
    void Update() override;

private:
    static engine::Task CaptureScreen(engine::Ref<RadiationBlurControl> self);
};

}  // namespace Vornex::ImageEffects
