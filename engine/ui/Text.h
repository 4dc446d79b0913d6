// The engine's built-in UI text label: a font by name over the shared label layout.
#pragma once

#include "engine/ui/LabelBase.h"

namespace engine {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

class Text : public LabelBase {
    ENGINE_COMPONENT(Text)
public:
    Text() { color_ = Color{50 / 255.0f, 50 / 255.0f, 50 / 255.0f, 1}; }
    const std::string& Font() const { return font_; }
    void SetFont(std::string font) {
        font_ = std::move(font);
        TextChanged();
    }
    FontStyle GetFontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle s) {
        fontStyle_ = s;
        TextChanged();
    }

private:
    std::string font_ = "Arial";
    FontStyle fontStyle_ = FontStyle::Normal;
};

}  // namespace engine
