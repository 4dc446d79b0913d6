// Drives a camera's ScreenBlur from its animated blur value: size, iterations, downsample.
#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "framework/ui/blur/PostEffectsBase.h"
#include "framework/ui/blur/ScreenBlur.h"

namespace Vornex::ImageEffects {

class ScreenBlurControl : public PostEffectsBase {
    ENGINE_COMPONENT(ScreenBlurControl)
public:
    engine::Ref<engine::Camera> cam;
    engine::Ref<ScreenBlur> targetShader;

    bool CheckResources() override { return CheckSupport(false); }

protected:
    void Start() override;
    void Update() override;
};

}  // namespace Vornex::ImageEffects
