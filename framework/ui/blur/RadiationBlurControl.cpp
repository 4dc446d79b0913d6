/*
 * Captures the screen once and feeds the picture to the material of an image found under a canvas,
 * whose density and exposure then follow progress each frame. Start looks up the material before
 * the capture finishes, because CaptureScreen binds the shot to it.
 */
#include "framework/ui/blur/RadiationBlurControl.h"

#include "engine/core/Node.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Runtime.h"
#include "engine/task/Task.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/ui/blur/MaterialRadiationBlur.h"

namespace Vornex::ImageEffects {

void RadiationBlurControl::Start() {
    minRadiation = 0.35f;
    maxRadiation = 1.15f;
    curRadiation = 0.35f;
    auto* canvas = engine::FindObjectOfType<engine::Canvas>();
    engine::Image* image = canvas ? canvas->GetComponentInChildren<engine::Image>() : nullptr;
    material = image ? image->GetMaterial() : nullptr;
    // Started before the material check, so rendTexture is filled even when no material was found.
    StartCoroutine(CaptureScreen(engine::Ref<RadiationBlurControl>(this)));
    if (!material) return;
    material->SetFloat("fDensity", 0);
    material->SetFloat("fExposure", minRadiation);
    // The capture is still waiting for the end of the frame, so this binds whatever rendTexture
    // already held; CaptureScreen binds the shot later.
    material->SetTexture("tDiffuse", rendTexture);
    material->SetMainColor(engine::Color::White());
    material->SetMainTexture(rendTexture);
}

engine::Task RadiationBlurControl::CaptureScreen(engine::Ref<RadiationBlurControl> self) {
    co_await engine::WaitForEndOfFrame();
    // The component may be destroyed during the wait, so the reference is tested before its first
    // use.
    if (!self) co_return;
    const int w = engine::Screen::Width(), h = engine::Screen::Height();
    auto shot = std::make_shared<engine::Texture2D>(w, h, "RadiationBlurCapture");
    shot->ReadPixels({0, 0, static_cast<float>(w), static_cast<float>(h)}, 0, 0);
    shot->Apply();
    self->rendTexture = shot;
    if (engine::Material* m = self->material.get()) {
        m->SetTexture("tDiffuse", shot);
        m->SetMainTexture(shot);
        m->SetMainColor(engine::Color::White());
    }
}

void RadiationBlurControl::Update() {
    MaterialRadiationBlur::ApplyRadialStep(material.get(), progress, minRadiation, maxRadiation,
                                           blurValue, curRadiation);
}

}  // namespace Vornex::ImageEffects
