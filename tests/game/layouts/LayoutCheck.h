// Checks a live layout at one screen size: buttons on screen, large enough, tappable and apart;
// labels whose texts fit their rectangles; scroll contents inside their masks across the scroll.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Node;
}  // namespace engine

namespace tarvik_test {

// The screen shapes every layout must stay usable at (through its canvas scaler).
struct ScreenShape {
    const char* name;
    int width;
    int height;
};
inline constexpr ScreenShape kScreenShapes[] = {
    {"16:9", 1136, 640},
    {"4:3", 1024, 768},
    {"21:9", 1512, 648},
};

enum class LayoutFault {
    NoScaler,      // the root canvas does not scale with the screen
    OffScreen,     // a button reaches past the screen's edge
    TooSmall,      // a button under 44x44 reference pixels
    Covered,       // another element that takes taps lies over the button
    NotTappable,   // nothing of the button takes taps
    Overlap,       // two buttons share space
    TextOverflow,  // a label's text is wider or taller than its rectangle
    Wrapped,       // a label that must keep its written lines breaks a text over more
    Clipped,       // a scroll view's mask cuts a piece of its content no scrolling brings in
};
const char* NameOf(LayoutFault fault);

struct LayoutFinding {
    LayoutFault fault;
    std::string path;  // node path from the layout's root
    std::string detail;
};
std::string Describe(const std::vector<LayoutFinding>& findings);

// A text laid out at a font size: its lines when wrapped to a width (none: one line per line
// feed) and the size of the block.
struct MeasuredText {
    int lines = 0;
    float width = 0;
    float height = 0;
};
using TextMeasurer = std::function<MeasuredText(const std::string& text, int fontSize,
                                                float lineSpacing, float wrapWidth)>;
// The engine's text measurement with the installed font, as labels are drawn.
MeasuredText MeasureLabelText(const std::string& text, int fontSize, float lineSpacing,
                              float wrapWidth);

// The node's rectangle on the screen, in pixels.
engine::Rect ScreenRectOf(const engine::Node& node);
// The part of it the masks above it let through (none: scrolled out of sight).
std::optional<engine::Rect> VisibleRectOf(const engine::Node& node);

class LayoutCheck {
public:
    static constexpr float kMinButtonSize = 44;

    // Texts a label is given at run time besides its own, by node path from the root or by
    // its last parts ("window/title_text").
    using LabelTexts = std::map<std::string, std::vector<std::string>>;
    // Labels (named as in LabelTexts) that show each written line of their texts as one line,
    // as names on cells and plates do: a break the label adds splits a name.
    using KeptLines = std::vector<std::string>;

    explicit LayoutCheck(TextMeasurer measure = &MeasureLabelText) : measure_(std::move(measure)) {}

    // Judges only the buttons a player sees: a screen at run time hides what it does not offer
    // (a layout file's own checks judge every button, hidden templates included).
    LayoutCheck& ShownOnly() {
        shownOnly_ = true;
        return *this;
    }

    // root: a live instance whose canvases are laid out for the current screen size.
    std::vector<LayoutFinding> Run(const engine::Node& root, const LabelTexts& texts = {},
                                   const KeptLines& keptLines = {}) const;

private:
    TextMeasurer measure_;
    bool shownOnly_ = false;
};

}  // namespace tarvik_test
