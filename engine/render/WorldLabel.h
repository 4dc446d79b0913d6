// A text label drawn in the world at its node's position: text, colour with alpha, and a
// font size that may take fractions (floating numbers grow smoothly), and an optional
// vertical colour gradient (top colour at both top corners, bottom at both bottom ones).
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class WorldLabel : public Component {
    ENGINE_COMPONENT(WorldLabel)
public:
    WorldLabel() = default;
    WorldLabel(const WorldLabel&) = default;

    const std::string& Text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    Color GetColor() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    float Alpha() const { return color_.a; }
    void SetAlpha(float a) { color_.a = a; }
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size; }
    int sortingOrder = 0;
    // With a gradient, the corners take these colours; the colour's alpha scales both.
    bool useGradient = false;
    Color gradientTop = Color::White();
    Color gradientBottom = Color::White();
    void SetGradient(Color top, Color bottom) {
        useGradient = true;
        gradientTop = top;
        gradientBottom = bottom;
    }

private:
    std::string text_;
    Color color_ = Color::White();
    float fontSize_ = 3;
};

}  // namespace engine
