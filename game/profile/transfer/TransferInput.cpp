/*
 * Ties an input field to the labels found by name under its node, limits its length and writes the
 * finished text back into it. Wire and Text both accept a null field.
 */
#include "game/profile/transfer/TransferInput.h"

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/LabelBase.h"
#include "framework/ext/Unicode.h"

namespace Tarvik {

namespace {

engine::LabelBase* LabelUnder(engine::InputField* field, std::string_view name) {
    // The field itself must not be null here; Wire returns before calling when it is.
    engine::Node* node = field->GetNode() ? field->GetNode()->Find(name) : nullptr;
    return node ? node->GetComponent<engine::LabelBase>() : nullptr;
}

}  // namespace

void TransferInput::Wire(engine::InputField* field, int characterLimit,
                         const engine::Object* owner) {
    if (!field) return;
    if (engine::LabelBase* text = LabelUnder(field, "input_text")) field->SetTextComponent(text);
    if (engine::LabelBase* hint = LabelUnder(field, "place_holder_text"))
        field->SetPlaceholder(hint);
    if (characterLimit > 0) field->SetCharacterLimit(characterLimit);
    engine::Ref<engine::InputField> ref(field);
    field->OnEndEdit().AddListener(owner, [ref](const std::string& text) {
        if (ref) ref->SetText(text);
    });
}

std::string TransferInput::Text(const engine::InputField* field) {
    return field ? field->GetText() : std::string();
}

// A lone byte C3 decodes to U+FFFD, which encodes as EF BF BD and differs from the input, so the
// result is false. A U+FFFD properly written in the text passes.
bool TransferInput::IsValidUtf8(std::string_view text) {
    // A malformed sequence reads as U+FFFD, so it never survives the round trip.
    return Vornex::Unicode::FromCodePoints(Vornex::Unicode::ToCodePoints(text)) == text;
}

}  // namespace Tarvik
