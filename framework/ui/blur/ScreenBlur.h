// Blurs what its camera renders: downsample, then horizontal and vertical Gauss passes.
#pragma once

#include <memory>
#include <string>

#include "engine/render/Camera.h"
#include "framework/ui/blur/PostEffectsBase.h"

namespace Vornex::ImageEffects {

// Holds the blur settings and applies them in OnRenderImage. The setters store values unchecked;
// limits are applied when an image is drawn.
class ScreenBlur : public PostEffectsBase, public engine::ImageEffect {
    ENGINE_COMPONENT(ScreenBlur)
public:
    enum class BlurType { StandardGauss = 0, SgxGauss = 1 };

    // 0 switches the blur off; animations write it.
    float blurValue = 0;
    // Read by ScreenBlurControl, which then derives the downsample from the blur size; otherwise
    // it sets 0.
    bool isDownSample = false;
    std::string blurShader;
    BlurType blurType = BlurType::SgxGauss;

    int downsample() const { return downsample_; }
    void set_downsample(int v) { downsample_ = v; }
    float blurSize() const { return blurSize_; }
    void set_blurSize(float v) { blurSize_ = v; }
    int blurIterations() const { return blurIterations_; }
    void set_blurIterations(int v) { blurIterations_ = v; }
    const std::shared_ptr<engine::Material>& blurMaterial() const { return blurMaterial_; }

    bool CheckResources() override;
    void OnRenderImage(engine::RenderTexture& source, engine::RenderTexture* destination) override;

protected:
    void OnDisable() override;

private:
    // Counts halvings, not a divisor: 3 means an eighth of the width and height.
    int downsample_ = 0;
    float blurSize_ = 0;
    // Each iteration is two passes; at 0 or below only the first reduced pass runs.
    int blurIterations_ = 0;
    // Dropped in OnDisable and built again by the next CheckResources.
    std::shared_ptr<engine::Material> blurMaterial_;
};

}  // namespace Vornex::ImageEffects
