/*
 * Drives one text label's wording, colour and font material for a selected or unselected state.
 * Awake finds the label, and the other methods reach it through Label, which throws when it is
 * still unset.
 */
#include "game/shell/views/RichTextController.h"

#include <stdexcept>

#include "engine/core/Node.h"
#include "game/shell/constants/GameColor.h"

namespace Tarvik {

void RichTextController::Awake() {
    // A label assigned beforehand is kept, and the binding from scene nodes is then skipped as
    // well.
    if (label) return;
    label = GetComponent<engine::SdfLabel>();
    SetFieldsFromSceneNodes();
}

engine::SdfLabel& RichTextController::Label() const {
    if (!label)
        throw std::logic_error("RichTextController on '" + GetNode()->Name() + "' has no label");
    return *label.Get();
}

void RichTextController::SetText(const std::string& newText) {
    Label().SetText(newText);
}

void RichTextController::ChangeMaterialAndColor(bool selected) {
    engine::SdfLabel& l = Label();
    l.SetColor(selected ? GameColor::SelectedTextColor : GameColor::UnSelectedTextColor);
    ChangeMaterial(selected);
}

void RichTextController::ChangeMaterial(bool selected) {
    engine::SdfLabel& l = Label();
    const auto& material = selected ? selectedButtonMaterial : unselectedButtonMaterial;
    // Without a material for this state the label keeps its current one, but is still marked
    // dirty.
    if (material) l.SetFontMaterial(material);
    l.SetMaterialDirty();
}

}  // namespace Tarvik
