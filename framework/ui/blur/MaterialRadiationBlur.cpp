/*
 * Turns progress into a density and an exposure and writes both to the material each frame. Start
 * resets the radiations and the material first, then Update passes the fields through
 * ApplyRadialStep.
 */
#include "framework/ui/blur/MaterialRadiationBlur.h"

#include <algorithm>

namespace Vornex::ImageEffects {

void MaterialRadiationBlur::SetProgress(float prog) {
    progress = std::clamp(prog, 0.0f, 1.0f);
}

void MaterialRadiationBlur::ApplyRadialStep(engine::Material* material, float progress,
                                            float minRadiation, float maxRadiation,
                                            float& blurValue, float& curRadiation) {
    // Both results are set before the null check, so they stay current without a material.
    // Progress 0.5 with radiations 0.35 and 1.15 gives 2 and 0.75.
    blurValue = progress * refValue;
    curRadiation = minRadiation + (maxRadiation - minRadiation) * progress;
    if (!material) return;
    material->SetFloat("fDensity", progress * refValue);
    // An unclamped progress of 1.5 writes 6 first, then 4.
    if (blurValue >= refValue) material->SetFloat("fDensity", refValue);
    material->SetFloat("fExposure", curRadiation);
}

void MaterialRadiationBlur::Start() {
    minRadiation = kMinRadiation;
    maxRadiation = kMaxRadiation;
    curRadiation = kMinRadiation;
    if (!material) return;
    material->SetFloat("fDensity", 0);
    material->SetFloat("fExposure", minRadiation);
    material->SetMainColor(engine::Color::White());
}

void MaterialRadiationBlur::Update() {
    ApplyRadialStep(material.get(), progress, minRadiation, maxRadiation, blurValue, curRadiation);
}

}  // namespace Vornex::ImageEffects
