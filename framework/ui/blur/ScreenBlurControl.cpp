/*
 * Derives the settings of the camera's ScreenBlur from its blurValue each frame, using the
 * component that Start looked up.
 */
#include "framework/ui/blur/ScreenBlurControl.h"

#include "engine/core/Node.h"

namespace Vornex::ImageEffects {

void ScreenBlurControl::Start() {
    targetShader = cam ? cam->GetComponent<ScreenBlur>() : nullptr;
    if (ScreenBlur* blur = targetShader.Get()) {
        blur->set_downsample(0);
        blur->set_blurSize(0);
        blur->set_blurIterations(0);
    }
}

void ScreenBlurControl::Update() {
    ScreenBlur* blur = targetShader.Get();
    if (!blur) return;
    // Set first because both lines below read it back: blurValue 0.5 gives size 3, 6 iterations
    // and a downsample of 1.
    blur->set_blurSize(blur->blurValue * 6);
    blur->set_blurIterations(static_cast<int>(blur->blurSize() * 0.5f * 4));
    blur->set_downsample(blur->isDownSample ? static_cast<int>(blur->blurSize() * 0.5f) : 0);
}

}  // namespace Vornex::ImageEffects
