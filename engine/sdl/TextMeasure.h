// Measures label text with the real font's advances and the labels' own line breaking, so a
// headless check can tell whether a text fits its rectangle as the window will show it. Each
// character counts at least the cell the labels lay it in, so a text that fits here fits there.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class TextMeasure {
public:
    struct Result {
        std::vector<std::string> lines;  // UTF-8, without their line feeds
        Vector2 size;                    // widest line, lines times the line height
        float lineHeight = 0;
        bool realFont = false;  // false: the labels' stand-in metrics (no font installed)
    };

    // The font GlyphAtlas::FindFont() names; an empty path measures with the stand-in.
    explicit TextMeasure(std::string fontPath);
    TextMeasure();
    ~TextMeasure();
    TextMeasure(const TextMeasure&) = delete;
    TextMeasure& operator=(const TextMeasure&) = delete;

    // Wrapped to width (none when width <= 0); rich-text tags are not counted.
    Result Layout(const std::string& text, int fontSize, float width, float lineSpacing = 1);
    bool HasFont() const { return !fontPath_.empty(); }
    // One measurer per thread over the installed font.
    static Result Measure(const std::string& text, int fontSize, float width,
                          float lineSpacing = 1);

private:
    float Advance(char32_t c, int fontSize);
    TTF_Font* FontAt(int fontSize);

    std::string fontPath_;
    bool started_ = false;
    // One face, set to each size as it is asked for (a face holds megabytes of its own).
    TTF_Font* font_ = nullptr;
    int fontSize_ = 0;
    std::unordered_map<std::uint64_t, float> advances_;
};

}  // namespace engine
