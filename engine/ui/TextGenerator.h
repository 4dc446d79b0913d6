// Simple text metrics and layout for labels: advances per character, wrapping, alignment, best fit.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Layout.h"

namespace engine {

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

struct TextGenerationSettings {
    int fontSize = 14;
    float lineSpacing = 1;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    // The rectangle the text is laid out in, in the label's space.
    Rect extents;
};

// A deterministic stand-in for font metrics: narrow characters advance half the font size,
// wide ones (CJK, full-width forms) the whole size; a line is one font size times the spacing.
class TextGenerator {
public:
    struct Glyph {
        char32_t character = 0;
        Rect rect;  // zero width for line feeds
    };
    struct Line {
        int firstGlyph = 0;
        int glyphCount = 0;
        float width = 0;
    };

    static float Advance(char32_t c, int fontSize);
    static float LineHeight(int fontSize, float lineSpacing) { return fontSize * lineSpacing; }
    // The characters that are drawn: UTF-8 decoded, rich-text tags removed when enabled.
    static std::u32string VisibleCharacters(const std::string& text, bool richText);
    // For each visible character, the colour of the innermost <color> tag around it, if any;
    // a tag whose value is no colour leaves the colour as it was.
    static std::vector<std::optional<Color32>> VisibleColors(const std::string& text,
                                                             bool richText);

    // Lays the text out; with best fit, picks the largest size in range that fits the extents.
    void Populate(const std::string& text, const TextGenerationSettings& settings);
    const std::vector<Glyph>& Glyphs() const { return glyphs_; }
    const std::vector<Line>& Lines() const { return lines_; }
    int FontSizeUsedForBestFit() const { return fontSizeUsed_; }
    // Characters that fitted (the rest were cut by vertical truncation).
    int CharacterCountVisible() const { return static_cast<int>(glyphs_.size()); }

    // Width of the longest line without wrapping, and height when wrapped to the extents' width.
    static float GetPreferredWidth(const std::string& text, const TextGenerationSettings& settings);
    static float GetPreferredHeight(const std::string& text,
                                    const TextGenerationSettings& settings);

    struct Wrapped {
        std::vector<std::vector<char32_t>> lines;  // each line keeps its own trailing '\n'
        std::vector<float> widths;
    };
    // The line breaking every label uses, over any font's advances: words of narrow characters
    // move whole to the next line, wide characters break anywhere, a word longer than the line
    // breaks between its characters.
    static Wrapped Wrap(const std::u32string& chars, bool wrap, float width,
                        const std::function<float(char32_t)>& advance);

private:
    using Laid = Wrapped;
    static Laid Layout(const std::u32string& chars, int fontSize, bool wrap, float width);
    static bool Fits(const Laid& laid, int fontSize, const TextGenerationSettings& s);

    std::vector<Glyph> glyphs_;
    std::vector<Line> lines_;
    int fontSizeUsed_ = 0;
};

}  // namespace engine
