/*
 * Turns a cover range into shader properties on a material of the graphic's own. Start hands the
 * scene's mask and the graphic's colour to that material, and SetCutoutRange then moves the wipe.
 */
#include "framework/screens/FadeTexture.h"

#include "engine/render/Material.h"

namespace Vornex {

void FadeTexture::SetCutoutRange(float range) {
    cutoutRange_ = range;
    SetEnabled(true);
    // The shader value runs against the range: 0 gives 1.25 and 1 gives 0.25.
    FadeMaterial().SetFloat("_Range", 1.25f - range);
    SetMaterialDirty();
    if (range <= 0) SetEnabled(false);
}

void FadeTexture::UpdateMaskTexture(std::shared_ptr<engine::Texture> texture) {
    engine::Material& material = FadeMaterial();
    material.SetTexture("_MaskTex", std::move(texture));
    // The colour is copied at this moment; a later change of the graphic's colour reaches this
    // property only through another call.
    material.SetColor("_Color", GetColor());
    SetMaterialDirty();
}

void FadeTexture::Start() {
    UpdateMaskTexture(maskTexture);
}

engine::Material& FadeTexture::FadeMaterial() {
    // Writing the wipe into the default material would cover every other graphic too.
    if (!material_) SetMaterial(std::make_shared<engine::Material>("UI/FadeMask", "FadeTexture"));
    return *material_;
}

}  // namespace Vornex
