/*
 * Writes text, colour and font material to one of two label kinds. The setters ask PlainLabel
 * first and stop there when it finds a Text; otherwise they go through Label, which throws when
 * the label is missing too.
 */
#include "game/shell/ui/views/RichTextController.h"

#include <stdexcept>

#include "engine/core/Node.h"
#include "game/shell/core/constants/GameColor.h"

namespace Tarvik {

void RichTextController::Awake() {
    // A label that is already set is kept, and the scene binding is skipped with it.
    if (label) return;
    label = GetComponent<engine::SdfLabel>();
    SetFieldsFromSceneNodes();
}

engine::SdfLabel& RichTextController::Label() const {
    if (!label)
        throw std::logic_error("RichTextController on '" + GetNode()->Name() + "' has no label");
    return *label.Get();
}

// Null whenever label is set, so a node that carries both kinds uses the SdfLabel.
engine::Text* RichTextController::PlainLabel() const {
    return label ? nullptr : GetComponent<engine::Text>();
}

void RichTextController::SetText(const std::string& newText) {
    if (engine::Text* plain = PlainLabel()) return plain->SetText(newText);
    Label().SetText(newText);
}

void RichTextController::ChangeMaterialAndColor(bool selected) {
    const engine::Color color =
        selected ? GameColor::SelectedTextColor : GameColor::UnSelectedTextColor;
    // A plain label (a layout's Text) takes the colour; it has no font material to swap.
    if (engine::Text* plain = PlainLabel()) return plain->SetColor(color);
    engine::SdfLabel& l = Label();
    l.SetColor(color);
    ChangeMaterial(selected);
}

void RichTextController::ChangeMaterial(bool selected) {
    if (PlainLabel()) return;
    engine::SdfLabel& l = Label();
    const auto& material = selected ? selectedButtonMaterial : unselectedButtonMaterial;
    // Without a material the label keeps its current one.
    if (material) l.SetFontMaterial(material);
    l.SetMaterialDirty();
}

}  // namespace Tarvik
