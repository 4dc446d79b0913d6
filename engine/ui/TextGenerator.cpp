/*
 * Decodes UTF-8, strips rich-text tags, breaks lines and places one rectangle per drawn character.
 * Populate leads the work: it takes the visible characters, has Layout break them, picks the size
 * when best fit is on, then turns the lines into glyphs by alignment. Layout binds a font size to
 * Advance and hands over to Wrap, which knows nothing of fonts and takes its advances as a
 * callback. Preferred sizes run the same path and store nothing. No step after tag removal
 * reorders or skips characters, so glyph i belongs to entry i of VisibleColors.
 */
#include "engine/ui/TextGenerator.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace engine {
namespace {

// Malformed input costs one byte per replacement character, so decoding picks up again at the very
// next byte: E3 41 42 gives U+FFFD, then A and B. A sequence cut off at the end of the string
// gives one replacement for each byte left.
std::u32string DecodeUtf8(const std::string& s) {
    std::u32string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        int len = c < 0x80           ? 1
                  : (c >> 5) == 0x6  ? 2
                  : (c >> 4) == 0xE  ? 3
                  : (c >> 3) == 0x1E ? 4
                                     : 0;
        if (len == 0 || i + len > s.size()) {
            out.push_back(U'\uFFFD');  // a stray byte is drawn as a replacement, not dropped
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4. For
        // E3 81 82 it leaves 3, and the two continuation bytes then make 0xC1 and finally U+3042.
        char32_t cp = len == 1 ? c : c & (0x7F >> len);
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (!ok) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        out.push_back(cp);
        i += len;
    }
    return out;
}

// Full-width in the CJK font the client draws with: besides the scripts themselves, the
// symbols a Japanese text uses (×, ……, ※, arrows, circled digits, shapes and stars).
bool IsWide(char32_t c) {
    // The answer counts twice: a wide character advances by the whole font size, and Wrap may
    // break the line on either side of it. Half-width katakana, from U+FF61 on, stay narrow.
    return c == 0x00B1 || c == 0x00D7 || c == 0x00F7 || c == 0x2015 || c == 0x2025 || c == 0x2026 ||
           c == 0x203B || (c >= 0x2190 && c <= 0x2BFF) || (c >= 0x1100 && c <= 0x115F) ||
           (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) ||
           (c >= 0x1F300 && c <= 0x1FAFF) || (c >= 0x20000 && c <= 0x3FFFD);
}

// Takes the text between the angle brackets, opening or closing. The name must be followed by the
// end, '=' or a space, so "b" and "size=20" match while "bold" does not, although it starts with
// "b".
bool IsKnownTag(std::u32string_view tag) {
    if (!tag.empty() && tag[0] == U'/') tag.remove_prefix(1);
    for (std::u32string_view name :
         {std::u32string_view(U"b"), std::u32string_view(U"i"), std::u32string_view(U"color"),
          std::u32string_view(U"size"), std::u32string_view(U"material"),
          std::u32string_view(U"quad")})
        if (tag.substr(0, name.size()) == name &&
            (tag.size() == name.size() || tag[name.size()] == U'=' || tag[name.size()] == U' '))
            return true;
    return false;
}

}  // namespace

float TextGenerator::Advance(char32_t c, int fontSize) {
    if (c == U'\n' || c == U'\r') return 0;
    if (IsWide(c)) return static_cast<float>(fontSize);
    // The font's own proportional advances of printable ASCII, in thousandths of the size: a
    // cell narrower than its glyph lets "%" or "(" run into its neighbours.
    static constexpr std::array<std::uint16_t, 95> kAscii = {
        224, 323, 474, 555, 555, 921, 680, 278, 338, 338, 467, 555, 278, 347, 278, 392,
        555, 555, 555, 555, 555, 555, 555, 555, 555, 555, 278, 278, 555, 555, 555, 474,
        946, 608, 657, 638, 688, 589, 552, 689, 728, 293, 535, 646, 543, 812, 723, 742,
        633, 742, 635, 596, 599, 721, 575, 878, 573, 531, 603, 338, 392, 338, 555, 559,
        606, 563, 618, 510, 620, 554, 325, 564, 607, 275, 275, 552, 284, 926, 610, 606,
        620, 620, 388, 468, 377, 607, 521, 802, 498, 521, 475, 338, 270, 338, 555};
    // The table starts at the space, so 'A' (0x41) reads entry 33: 608 thousandths, or 12.16 at
    // size 20. Other narrow characters take 0.55 of the size, 11 at size 20.
    if (c >= 0x20 && c < 0x7F) return fontSize * static_cast<float>(kAscii[c - 0x20]) / 1000.0f;
    return fontSize * 0.55f;
}

// A '<' that opens no known tag is kept as text and the scan moves on by one character. In "<3
// <b>x" the first '<' pairs with the '>' of the real tag and is not recognised, so "<3 " stays and
// "<b>" is still removed when the scan reaches it.
std::u32string TextGenerator::VisibleCharacters(const std::string& text, bool richText) {
    std::u32string chars = DecodeUtf8(text);
    if (!richText) return chars;
    std::u32string out;
    out.reserve(chars.size());
    for (std::size_t i = 0; i < chars.size(); ++i) {
        if (chars[i] == U'<') {
            auto close = chars.find(U'>', i + 1);
            if (close != std::u32string::npos &&
                IsKnownTag(std::u32string_view(chars).substr(i + 1, close - i - 1))) {
                i = close;
                continue;
            }
        }
        out.push_back(chars[i]);
    }
    return out;
}

namespace {

// Reads the value of a colour tag, bare or in matching quotes. Names must match exactly, in lower
// case; hex digits may be in either case. Null means no colour, which VisibleColors turns into the
// colour already in force.
std::optional<Color32> ParseColor(std::u32string_view v) {
    if (v.size() >= 2 && (v.front() == U'"' || v.front() == U'\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    if (!v.empty() && v[0] == U'#') {
        auto hex = [](char32_t c) -> int {
            if (c >= U'0' && c <= U'9') return static_cast<int>(c - U'0');
            if (c >= U'a' && c <= U'f') return static_cast<int>(c - U'a') + 10;
            if (c >= U'A' && c <= U'F') return static_cast<int>(c - U'A') + 10;
            return -1;
        };
        std::u32string_view h = v.substr(1);
        if (h.size() != 6 && h.size() != 8) return std::nullopt;
        // Alpha starts opaque, so six digits are enough: #FF8000 gives 255, 128, 0, 255.
        std::uint8_t parts[4] = {0, 0, 0, 255};
        for (std::size_t i = 0; i < h.size(); i += 2) {
            int hi = hex(h[i]), lo = hex(h[i + 1]);
            if (hi < 0 || lo < 0) return std::nullopt;
            parts[i / 2] = static_cast<std::uint8_t>(hi * 16 + lo);
        }
        return Color32{parts[0], parts[1], parts[2], parts[3]};
    }
    static const std::pair<std::u32string_view, Color32> names[] = {
        {U"black", {0, 0, 0, 255}},       {U"white", {255, 255, 255, 255}},
        {U"red", {255, 0, 0, 255}},       {U"green", {0, 128, 0, 255}},
        {U"lime", {0, 255, 0, 255}},      {U"blue", {0, 0, 255, 255}},
        {U"yellow", {255, 255, 0, 255}},  {U"cyan", {0, 255, 255, 255}},
        {U"magenta", {255, 0, 255, 255}}, {U"grey", {128, 128, 128, 255}},
        {U"gray", {128, 128, 128, 255}},  {U"orange", {255, 165, 0, 255}},
        {U"purple", {128, 0, 128, 255}},  {U"brown", {165, 42, 42, 255}},
    };
    for (const auto& [name, color] : names)
        if (v == name) return color;
    return std::nullopt;
}

}  // namespace

// Must skip exactly the tags VisibleCharacters skips, or colours would slide onto the wrong
// characters. Only colour tags touch the stack; the other known tags are just left out.
std::vector<std::optional<Color32>> TextGenerator::VisibleColors(const std::string& text,
                                                                 bool richText) {
    std::u32string chars = DecodeUtf8(text);
    std::vector<std::optional<Color32>> out;
    out.reserve(chars.size());
    std::vector<std::optional<Color32>> stack;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        if (richText && chars[i] == U'<') {
            auto close = chars.find(U'>', i + 1);
            // Without a '>' the length is huge and substr clips it to the end of the text; the
            // test of close below then rejects the tag.
            std::u32string_view tag = std::u32string_view(chars).substr(i + 1, close - i - 1);
            if (close != std::u32string::npos && IsKnownTag(tag)) {
                if (tag.substr(0, 6) == U"color=") {
                    auto c = ParseColor(tag.substr(6));
                    // An unreadable value still pushes an entry, a copy of the current one, so
                    // that its closing tag pops that entry and not the outer colour. In
                    // "<color=red>a<color=zzz>b</color>c</color>" all three letters are red.
                    stack.push_back(c ? c : (stack.empty() ? std::nullopt : stack.back()));
                } else if (tag == U"/color" && !stack.empty()) {
                    stack.pop_back();
                }
                i = close;
                continue;
            }
        }
        out.push_back(stack.empty() ? std::nullopt : stack.back());
    }
    return out;
}

TextGenerator::Laid TextGenerator::Layout(const std::u32string& chars, int fontSize, bool wrap,
                                          float width) {
    return Wrap(chars, wrap, width, [fontSize](char32_t c) { return Advance(c, fontSize); });
}

// Each character lands on exactly one line, and lines and widths always have the same length. With
// advances of 10 and a width of 50, "abc def" becomes "abc " (40) and "def" (30), since 40 + 30
// passes the limit. Empty text still gives one empty line.
TextGenerator::Wrapped TextGenerator::Wrap(const std::u32string& chars, bool wrap, float width,
                                           const std::function<float(char32_t)>& advance) {
    Wrapped laid;
    laid.lines.emplace_back();
    laid.widths.push_back(0);
    auto newLine = [&] {
        laid.lines.emplace_back();
        laid.widths.push_back(0);
    };
    std::size_t i = 0;
    while (i < chars.size()) {
        char32_t c = chars[i];
        if (c == U'\n') {
            // The line feed stays on the line it ends and adds no width; text ending in one
            // therefore has an empty last line.
            laid.lines.back().push_back(c);
            newLine();
            ++i;
            continue;
        }
        // A word is a run of narrow non-space characters; a wide character is a word by itself.
        std::size_t end = i + 1;
        if (c != U' ' && !IsWide(c))
            while (end < chars.size() && chars[end] != U' ' && chars[end] != U'\n' &&
                   !IsWide(chars[end]))
                ++end;
        float wordWidth = 0;
        for (std::size_t k = i; k < end; ++k) wordWidth += advance(chars[k]);
        // This reference points into widths, which newLine may reallocate, so it must not be used
        // after the break below.
        float& lineWidth = laid.widths.back();
        // Spaces never start a line by wrapping: they stay at the end of the current one and count
        // in its width, even past the limit. An empty line never breaks, so an overlong word does
        // not leave a blank line before it. The small tolerance absorbs rounding in the summed
        // advances.
        if (wrap && c != U' ' && lineWidth > 0 && lineWidth + wordWidth > width + 0.001f) {
            newLine();
        }
        for (std::size_t k = i; k < end; ++k) {
            float adv = advance(chars[k]);
            // A word longer than the line breaks between its characters.
            if (wrap && laid.widths.back() > 0 && laid.widths.back() + adv > width + 0.001f &&
                chars[k] != U' ')
                newLine();
            laid.lines.back().push_back(chars[k]);
            laid.widths.back() += adv;
        }
        i = end;
    }
    return laid;
}

// Widths need checking even after wrapping, as a single character wider than the extents still
// gets a line of its own.
bool TextGenerator::Fits(const Laid& laid, int fontSize, const TextGenerationSettings& s) {
    float height = laid.lines.size() * LineHeight(fontSize, s.lineSpacing);
    float widest =
        laid.widths.empty() ? 0 : *std::max_element(laid.widths.begin(), laid.widths.end());
    return height <= s.extents.height + 0.001f && widest <= s.extents.width + 0.001f;
}

void TextGenerator::Populate(const std::string& text, const TextGenerationSettings& s) {
    glyphs_.clear();
    lines_.clear();
    std::u32string chars = VisibleCharacters(text, s.richText);
    bool wrap = s.horizontalOverflow == HorizontalWrapMode::Wrap;
    int size = s.fontSize;
    Laid laid;
    if (s.resizeTextForBestFit) {
        // If the minimum exceeds the maximum, both ends become the maximum. For 10 to 40 the first
        // try is 25; if it fits, the next is 33.
        int lo = std::min(s.resizeTextMinSize, s.resizeTextMaxSize), hi = s.resizeTextMaxSize;
        // The smallest size is laid out first so that there is a result even when no size fits.
        size = lo;
        laid = Layout(chars, lo, wrap, s.extents.width);
        // Fitting shrinks as the size grows, so the largest fitting size is found by bisection.
        while (lo <= hi) {
            int mid = lo + (hi - lo) / 2;
            Laid l = Layout(chars, mid, wrap, s.extents.width);
            if (Fits(l, mid, s)) {
                size = mid;
                laid = std::move(l);
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
    } else {
        laid = Layout(chars, size, wrap, s.extents.width);
    }
    fontSizeUsed_ = size;

    float lineHeight = LineHeight(size, s.lineSpacing);
    int totalLines = static_cast<int>(laid.lines.size());
    int shownLines = totalLines;
    // Only whole lines are shown: a height of 50 with lines of 14 keeps three. Characters of the
    // cut lines get no glyph.
    if (s.verticalOverflow == VerticalWrapMode::Truncate && lineHeight > 0)
        shownLines =
            std::min(totalLines, static_cast<int>((s.extents.height + 0.001f) / lineHeight));
    float blockHeight = shownLines * lineHeight;
    // Relies on the anchors being numbered row by row from the upper left: 5 is column 2, row 1,
    // giving 1 across and 0.5 down, the middle right.
    int anchor = static_cast<int>(s.alignment);
    float hAlign = (anchor % 3) * 0.5f;
    float vAlign = (anchor / 3) * 0.5f;
    // Y grows upward, so lines step down from yMax. A block taller than the extents makes the
    // difference negative, and middle alignment then spills equally over both edges.
    float top = s.extents.yMax() - (s.extents.height - blockHeight) * vAlign;
    for (int li = 0; li < shownLines; ++li) {
        Line line{static_cast<int>(glyphs_.size()), 0, laid.widths[li]};
        float x = s.extents.xMin() + (s.extents.width - laid.widths[li]) * hAlign;
        float yTop = top - li * lineHeight;
        for (char32_t c : laid.lines[li]) {
            float adv = Advance(c, size);
            // The box is one font size high whatever the line spacing, which only moves the lines
            // apart.
            glyphs_.push_back({c, Rect{x, yTop - size, adv, static_cast<float>(size)}});
            x += adv;
            ++line.glyphCount;
        }
        lines_.push_back(line);
    }
}

// Measures at the set font size, ignoring best fit; only written line feeds break lines here, so
// the width passed on has no effect.
float TextGenerator::GetPreferredWidth(const std::string& text, const TextGenerationSettings& s) {
    Laid laid = Layout(VisibleCharacters(text, s.richText), s.fontSize, false, 0);
    return laid.widths.empty() ? 0 : *std::max_element(laid.widths.begin(), laid.widths.end());
}

float TextGenerator::GetPreferredHeight(const std::string& text, const TextGenerationSettings& s) {
    bool wrap = s.horizontalOverflow == HorizontalWrapMode::Wrap;
    Laid laid = Layout(VisibleCharacters(text, s.richText), s.fontSize, wrap, s.extents.width);
    if (text.empty()) return LineHeight(s.fontSize, s.lineSpacing);
    return laid.lines.size() * LineHeight(s.fontSize, s.lineSpacing);
}

}  // namespace engine
