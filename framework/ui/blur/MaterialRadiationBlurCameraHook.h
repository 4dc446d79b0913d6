// Passes its camera's image through the scene's radial-blur material while the blur is on.
#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "framework/ui/blur/MaterialRadiationBlur.h"

namespace Vornex::ImageEffects {

class MaterialRadiationBlurCameraHook : public engine::Component, public engine::ImageEffect {
    ENGINE_COMPONENT(MaterialRadiationBlurCameraHook)
public:
    engine::Ref<MaterialRadiationBlur> blurController;
    std::shared_ptr<engine::Material> material;

    void OnRenderImage(engine::RenderTexture& source, engine::RenderTexture* destination) override;

protected:
    void Start() override;
};

}  // namespace Vornex::ImageEffects
