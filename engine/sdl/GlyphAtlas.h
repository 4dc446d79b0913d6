// Rasterized glyphs of one font, packed into a single texture and reused across frames.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

// One face of a font file serves every size: `font` is opened at the size asked for, or set to
// it, `size` following. Null when the face does not open or take the size.
TTF_Font* FaceAtSize(const std::string& path, TTF_Font*& font, int& size, int wanted);

class GlyphAtlas {
public:
    static constexpr int kSize = 2048;

    // The font file to use: a setting (TARVIK_FONT) or Debian's Noto Sans CJK; empty when none.
    static std::string FindFont();

    // A missing or unreadable font is logged once; labels then draw placeholders.
    GlyphAtlas(SDL_Renderer* renderer, std::string fontPath);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    bool HasFont() const { return !fontPath_.empty(); }
    const std::string& FontPath() const { return fontPath_; }

    struct Glyph {
        int x = 0, y = 0, w = 0, h = 0;  // in the atlas; w == 0 for nothing to draw
        int ascent = 0;                  // pixels from the bitmap's top to the baseline
        int advance = 0;
    };
    // The glyph at a pixel size, rasterized on first use. Null without a font.
    const Glyph* Find(char32_t c, int pixelSize);
    SDL_Texture* Texture() const { return texture_; }
    // A white block in the atlas: untextured drawing samples it, so it batches with the text.
    float WhiteU() const { return 2.0f / kSize; }
    float WhiteV() const { return 2.0f / kSize; }
    // A full atlas starts over here, between frames, so no glyph moves under a drawn label;
    // glyphs that did not fit stay blank until then.
    void BeginFrame();
    std::size_t GlyphCount() const { return glyphs_.size(); }
    // Out of room this frame: glyphs not yet in the atlas read blank until the next.
    bool Full() const { return full_; }
    // The atlas's coverage as the GPU texture holds it, one byte a pixel, rows top first: what
    // labels compose their cached glyph runs from.
    std::uint8_t Coverage(int x, int y) const {
        return coverage_.empty() ? 0 : coverage_[static_cast<std::size_t>(y) * kSize + x];
    }

private:
    TTF_Font* FontAt(int pixelSize);
    void Clear();

    SDL_Renderer* renderer_;
    std::string fontPath_;
    SDL_Texture* texture_ = nullptr;
    // One face, set to each size as it is asked for: a face of the CJK font holds megabytes of
    // its own, and labels come in dozens of sizes.
    TTF_Font* font_ = nullptr;
    int fontSize_ = 0;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    int shelfX_ = 0, shelfY_ = 0, shelfH_ = 0;
    bool full_ = false;
    Glyph blank_;
    std::vector<std::uint8_t> coverage_;
};

}  // namespace engine
