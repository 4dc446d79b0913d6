/*
 * Lays text out as the labels would and reports its lines and size without drawing. Layout has
 * TextGenerator break the lines and asks Advance for each character's width, which draws on the
 * font where one opened and on TextGenerator's metrics otherwise. An empty fontPath_ marks the
 * second case, whether no font was named or it failed to open.
 */
#include "engine/sdl/TextMeasure.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/sdl/GlyphAtlas.h"
#include "engine/ui/TextGenerator.h"

namespace engine {
namespace {

// The leading byte carries the top bits and each following byte six more: U+3042 becomes E3 81 82.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

TextMeasure::TextMeasure() : TextMeasure(GlyphAtlas::FindFont()) {}

TextMeasure::TextMeasure(std::string fontPath) : fontPath_(std::move(fontPath)) {
    if (fontPath_.empty()) return;
    if (TTF_Init() != 0) {
        Log::Error(std::string("text measure: the font library does not start (") + TTF_GetError() +
                   ")");
        fontPath_.clear();
        return;
    }
    // Kept apart from the font's own state, so TTF_Quit still matches TTF_Init when the font does
    // not open.
    started_ = true;
    if (!FontAt(16)) {
        Log::Error("text measure: font " + fontPath_ + " does not open (" + TTF_GetError() + ")");
        fontPath_.clear();
    }
}

TextMeasure::~TextMeasure() {
    // The face has to close before TTF_Quit shuts the library that owns it.
    if (font_) TTF_CloseFont(font_);
    if (started_) TTF_Quit();
}

TTF_Font* TextMeasure::FontAt(int fontSize) {
    return FaceAtSize(fontPath_, font_, fontSize_, fontSize);
}

float TextMeasure::Advance(char32_t c, int fontSize) {
    if (c == U'\n' || c == U'\r') return 0;
    if (fontPath_.empty()) return TextGenerator::Advance(c, fontSize);
    // The size fills the upper 32 bits and the character the lower ones, so no two pairs collide:
    // size 16 with 'A' gives 0x1000000041.
    std::uint64_t key = (static_cast<std::uint64_t>(fontSize) << 32) | c;
    if (auto it = advances_.find(key); it != advances_.end()) return it->second;
    float advance = TextGenerator::Advance(c, fontSize);
    int minx, maxx, miny, maxy, adv;
    if (TTF_Font* font = FontAt(fontSize);
        font &&
        TTF_GlyphMetrics32(font, static_cast<Uint32>(c), &minx, &maxx, &miny, &maxy, &adv) == 0)
        // A glyph is never narrower than the cell the label gives it: it is drawn centred there.
        advance = std::max(advance, static_cast<float>(std::max(adv, maxx - std::min(minx, 0))));
    advances_[key] = advance;
    return advance;
}

TextMeasure::Result TextMeasure::Layout(const std::string& text, int fontSize, float width,
                                        float lineSpacing) {
    Result result;
    result.realFont = HasFont();
    result.lineHeight = TextGenerator::LineHeight(fontSize, lineSpacing);
    auto wrapped = TextGenerator::Wrap(TextGenerator::VisibleCharacters(text, true), width > 0,
                                       width, [&](char32_t c) { return Advance(c, fontSize); });
    for (std::size_t i = 0; i < wrapped.lines.size(); ++i) {
        std::string line;
        for (char32_t c : wrapped.lines[i])
            if (c != U'\n') AppendUtf8(line, c);
        result.lines.push_back(std::move(line));
        result.size.x = std::max(result.size.x, wrapped.widths[i]);
    }
    // Blank lines count too: three lines at a height of 20 give 60.
    result.size.y = static_cast<float>(result.lines.size()) * result.lineHeight;
    return result;
}

TextMeasure::Result TextMeasure::Measure(const std::string& text, int fontSize, float width,
                                         float lineSpacing) {
    // Built on a thread's first call and kept until the thread ends, so its face and cached
    // advances are reused without a lock.
    thread_local TextMeasure measure;
    return measure.Layout(text, fontSize, width, lineSpacing);
}

}  // namespace engine
