/*
 * Edits a text while focused and mirrors it into a label and a placeholder. A left click gives
 * focus, and Update then applies the frame's typed characters through SetText, which limits the
 * text, refreshes the labels and fires value-changed. Return, deselection or disabling ends the
 * edit through DeactivateInputField, which fires end-edit.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/ui/LabelBase.h"

namespace engine {
namespace {
// Byte length of the first n UTF-8 characters.
std::size_t Utf8Prefix(const std::string& s, std::size_t n) {
    std::size_t i = 0, count = 0;
    while (i < s.size() && count < n) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte gives the length of the sequence, and a byte that fits no pattern counts
        // as one character. For "a" followed by a two-byte letter, n = 2 gives 3 bytes.
        i += c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        ++count;
    }
    // A sequence cut off at the end of the string can carry i past it.
    return i > s.size() ? s.size() : i;
}
void PopUtf8(std::string& s) {
    while (!s.empty()) {
        unsigned char c = static_cast<unsigned char>(s.back());
        s.pop_back();
        // Continuation bytes have the form 10xxxxxx; removal goes on until the byte that starts
        // the character is gone.
        if ((c & 0xC0) != 0x80) break;
    }
}
}  // namespace

std::string InputField::Limit(std::string text) const {
    // Line feeds go before the count, so they do not use up the limit.
    if (lineType_ == LineType::SingleLine) std::erase(text, '\n');
    if (characterLimit_ > 0)
        text.resize(Utf8Prefix(text, static_cast<std::size_t>(characterLimit_)));
    return text;
}

void InputField::SetText(std::string text) {
    text = Limit(std::move(text));
    // Compared after limiting, so typing past the limit fires no event.
    if (text == text_) return;
    text_ = std::move(text);
    UpdateLabel();
    onValueChanged_.Invoke(text_);
}

void InputField::SetTextWithoutNotify(std::string text) {
    text_ = Limit(std::move(text));
    UpdateLabel();
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = limit < 0 ? 0 : limit;
    // Applies the new limit to the present text, and fires value-changed if that shortens it.
    SetText(text_);
}

void InputField::SetTextComponent(LabelBase* label) {
    textComponent_ = Ref<LabelBase>(label);
    UpdateLabel();
}

void InputField::SetPlaceholder(LabelBase* label) {
    placeholder_ = Ref<LabelBase>(label);
    UpdateLabel();
}

void InputField::UpdateLabel() {
    if (LabelBase* l = textComponent_.Get()) l->SetText(text_);
    if (LabelBase* p = placeholder_.Get()) p->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
    if (!IsActive() || !IsInteractable() || readOnly_) return;
    focused_ = true;
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a listener that deactivates the field again does not fire it
    // twice.
    focused_ = false;
    onEndEdit_.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& e) {
    Selectable::OnDeselect(e);
    DeactivateInputField();
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::Update() {
    if (!focused_) return;
    std::string typed = Input::InputString();
    if (typed.empty()) return;
    // Works on a copy, so several characters in one frame fire value-changed at most once.
    std::string text = text_;
    for (char c : typed) {
        if (c == '\b') {
            PopUtf8(text);
        } else if (c == '\n' || c == '\r') {
            if (lineType_ != LineType::MultiLineNewline) {
                // Stores what was typed before the return, so end-edit reports it; characters
                // after the return are dropped.
                SetText(text);
                DeactivateInputField();
                return;
            }
            text.push_back('\n');
        } else {
            text.push_back(c);
        }
    }
    SetText(text);
}

}  // namespace engine
