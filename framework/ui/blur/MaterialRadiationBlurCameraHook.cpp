#include "framework/ui/blur/MaterialRadiationBlurCameraHook.h"

#include "engine/render/Texture.h"
#include "engine/runtime/Runtime.h"

namespace Vornex::ImageEffects {

void MaterialRadiationBlurCameraHook::Start() {
    blurController = engine::FindObjectOfType<MaterialRadiationBlur>();
    material = blurController ? blurController->GetMaterial() : nullptr;
}

void MaterialRadiationBlurCameraHook::OnRenderImage(engine::RenderTexture& source,
                                                    engine::RenderTexture* destination) {
    // Without a blur in the scene the image passes unchanged rather than failing each frame.
    MaterialRadiationBlur* blur = blurController.Get();
    if (!blur || blur->blurValue == 0 || !material) {
        engine::Graphics::Blit(&source, destination);
        return;
    }
    engine::Graphics::Blit(&source, destination, material.get());
}

}  // namespace Vornex::ImageEffects
