/*
 * Chooses between a material shared by labels and one belonging to this label, which wins while it
 * exists. Changes mark the material dirty so the label is drawn with the new one.
 */
#include "engine/ui/SdfLabel.h"

namespace engine {

SdfLabel::SdfLabel()
    : sharedMaterial_(
          std::make_shared<Material>("TextMesh/Distance Field", "Default Font Material")) {
    fontSize_ = 36;
    minSize_ = 18;
    maxSize_ = 72;
    horizontalOverflow_ = HorizontalWrapMode::Wrap;
    verticalOverflow_ = VerticalWrapMode::Overflow;
}

// Null is refused, so FontMaterial always has something to copy. Taking another shared material
// drops the label's own copy, which would otherwise keep hiding it.
void SdfLabel::SetFontSharedMaterial(std::shared_ptr<Material> material) {
    if (!material || material == sharedMaterial_) return;
    sharedMaterial_ = std::move(material);
    instanceMaterial_.reset();
    SetMaterialDirty();
}

std::shared_ptr<Material> SdfLabel::FontMaterial() {
    if (!instanceMaterial_) {
        instanceMaterial_ = std::make_shared<Material>(*sharedMaterial_);
        instanceMaterial_->SetName(sharedMaterial_->Name() + " (Instance)");
        SetMaterialDirty();
    }
    return instanceMaterial_;
}

void SdfLabel::SetFontMaterial(std::shared_ptr<Material> material) {
    if (!material || material == instanceMaterial_) return;
    instanceMaterial_ = std::move(material);
    SetMaterialDirty();
}

std::shared_ptr<Material> SdfLabel::MaterialForRendering() const {
    return instanceMaterial_ ? instanceMaterial_ : sharedMaterial_;
}

}  // namespace engine
