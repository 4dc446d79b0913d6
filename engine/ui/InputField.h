// A single- or multi-line text entry: text with a character limit, value-changed and end-edit
// events.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class LabelBase;

class InputField : public Selectable, public IPointerClickHandler {
    ENGINE_COMPONENT(InputField)
public:
    enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };

    const std::string& GetText() const { return text_; }
    // Cuts to the character limit; fires value-changed when the text changed.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    // 0 means no limit; counted in characters, not bytes.
    int CharacterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool v) { readOnly_ = v; }
    LineType GetLineType() const { return lineType_; }
    void SetLineType(LineType t) { lineType_ = t; }
    LabelBase* TextComponent() const { return textComponent_.Get(); }
    void SetTextComponent(LabelBase* label);
    LabelBase* Placeholder() const { return placeholder_.Get(); }
    void SetPlaceholder(LabelBase* label);

    UIEvent<const std::string&>& OnValueChanged() { return onValueChanged_; }
    UIEvent<const std::string&>& OnEndEdit() { return onEndEdit_; }

    bool IsFocused() const { return focused_; }
    void ActivateInputField();
    // Ends editing: end-edit fires once with the text.
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& e) override;
    void OnDeselect(BaseEventData& e) override;

protected:
    // While focused, takes this frame's typed characters (backspace and return included).
    void Update() override;
    void OnDisable() override;

private:
    std::string Limit(std::string text) const;
    void UpdateLabel();

    std::string text_;
    int characterLimit_ = 0;
    bool readOnly_ = false;
    LineType lineType_ = LineType::SingleLine;
    Ref<LabelBase> textComponent_;
    Ref<LabelBase> placeholder_;
    UIEvent<const std::string&> onValueChanged_;
    UIEvent<const std::string&> onEndEdit_;
    bool focused_ = false;
};

}  // namespace engine
