/*
 * Renders glyphs through SDL_ttf when they are first asked for and packs them left to right into
 * shelves of one square texture, with their alpha mirrored in coverage_ for readers on the CPU.
 * Find goes from the glyph table to the single face, set to the wanted size, then to a place on
 * the shelf and into both copies. Running out of room only raises full_; BeginFrame does the
 * clearing, so it has to run before a frame's first Find. A failed start leaves fontPath_ empty,
 * which turns Find off.
 */
#include "engine/sdl/GlyphAtlas.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

std::string GlyphAtlas::FindFont() {
    if (const char* set = std::getenv("TARVIK_FONT"); set && *set) return set;
    for (const char* path : {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
                             "/usr/share/fonts/noto-cjk/NotoSansCJK-Regular.ttc",
                             "/usr/share/fonts/truetype/noto/NotoSansCJK-Regular.ttc"}) {
        // With an error code the check does not throw: a path that cannot be examined counts as
        // absent.
        std::error_code ec;
        if (std::filesystem::exists(path, ec)) return path;
    }
    return {};
}

GlyphAtlas::GlyphAtlas(SDL_Renderer* renderer, std::string fontPath)
    : renderer_(renderer), fontPath_(std::move(fontPath)) {
    if (TTF_Init() != 0) {
        Log::Error(std::string("text: the font library does not start (") + TTF_GetError() +
                   "); labels draw as placeholders");
        fontPath_.clear();
        return;
    }
    if (fontPath_.empty()) {
        Log::Error(
            "text: no font found (install fonts-noto-cjk or set TARVIK_FONT); labels draw "
            "as placeholders");
    } else if (TTF_Font* probe = TTF_OpenFontIndex(fontPath_.c_str(), 16, 0)) {
        TTF_CloseFont(probe);
    } else {
        Log::Error("text: font " + fontPath_ + " does not open (" + TTF_GetError() +
                   "); labels draw as placeholders");
        fontPath_.clear();
    }
    shelfX_ = 5;  // past the white block
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                 kSize, kSize);
    if (texture_) {
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
        // WhiteU and WhiteV point 2 pixels in, the middle of this 4 x 4 block, so filtering there
        // reads white alone.
        std::vector<Uint32> white(16, 0xffffffffu);
        SDL_Rect block{0, 0, 4, 4};
        SDL_UpdateTexture(texture_, &block, white.data(), 4 * sizeof(Uint32));
        coverage_.assign(static_cast<std::size_t>(kSize) * kSize, 0);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) coverage_[static_cast<std::size_t>(y) * kSize + x] = 255;
    } else {
        Log::Error(std::string("text: no glyph texture (") + SDL_GetError() + ")");
        fontPath_.clear();
    }
}

GlyphAtlas::~GlyphAtlas() {
    // The face must close before TTF_Quit shuts the library down.
    if (font_) TTF_CloseFont(font_);
    if (texture_) SDL_DestroyTexture(texture_);
    if (TTF_WasInit()) TTF_Quit();
}

TTF_Font* FaceAtSize(const std::string& path, TTF_Font*& font, int& size, int wanted) {
    if (!font) {
        font = TTF_OpenFontIndex(path.c_str(), wanted, 0);
        size = wanted;
    } else if (wanted != size && TTF_SetFontSize(font, wanted) == 0) {
        // Set only on success: after a failed change the old size stays, the comparison below
        // gives null, and the face remains open for later calls.
        size = wanted;
    }
    return font && size == wanted ? font : nullptr;
}

TTF_Font* GlyphAtlas::FontAt(int pixelSize) {
    return FaceAtSize(fontPath_, font_, fontSize_, pixelSize);
}

void GlyphAtlas::Clear() {
    glyphs_.clear();
    shelfX_ = 5;  // past the white block
    shelfY_ = shelfH_ = 0;
    full_ = false;
}

void GlyphAtlas::BeginFrame() {
    if (full_) Clear();
}

const GlyphAtlas::Glyph* GlyphAtlas::Find(char32_t c, int pixelSize) {
    if (!HasFont()) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, 256);
    // Size above, code point below: 'A' at 16 pixels is 0x0000001000000041.
    std::uint64_t key = (static_cast<std::uint64_t>(pixelSize) << 32) | c;
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return &it->second;
    TTF_Font* font = FontAt(pixelSize);
    if (!font) return nullptr;
    Glyph g;
    g.ascent = TTF_FontAscent(font);
    int minx, maxx, miny, maxy, advance = 0;
    if (TTF_GlyphMetrics32(font, static_cast<Uint32>(c), &minx, &maxx, &miny, &maxy, &advance) == 0)
        g.advance = advance;
    SDL_Surface* raw = nullptr;
    // Blanks are not rendered but still stored below, with w 0 and their advance.
    if (c > U' ' && c != 0x3000)
        raw =
            TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(c), SDL_Color{255, 255, 255, 255});
    if (raw) {
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(raw);
        // A glyph too large for the whole atlas is stored with w 0, so it is not rendered again at
        // each request.
        if (argb && argb->w + 1 < kSize && argb->h + 1 < kSize) {
            // A glyph 20 wide at shelfX_ 2030 would need 2051 of 2048 columns, so it opens a new
            // shelf below the tallest glyph of this one.
            if (shelfX_ + argb->w + 1 > kSize) {
                shelfX_ = 0;
                shelfY_ += shelfH_ + 1;
                shelfH_ = 0;
            }
            // The glyph is not entered in the table, so it gets another try once BeginFrame has
            // cleared the atlas. Until then its advance reads 0 too.
            if (shelfY_ + argb->h + 1 > kSize) {
                full_ = true;
                SDL_FreeSurface(argb);
                return &blank_;
            }
            g.x = shelfX_;
            g.y = shelfY_;
            g.w = argb->w;
            g.h = argb->h;
            SDL_Rect at{g.x, g.y, g.w, g.h};
            SDL_UpdateTexture(texture_, &at, argb->pixels, argb->pitch);
            for (int y = 0; y < g.h; ++y) {
                const auto* row =
                    reinterpret_cast<const Uint32*>(static_cast<const std::uint8_t*>(argb->pixels) +
                                                    static_cast<std::size_t>(y) * argb->pitch);
                std::uint8_t* to = &coverage_[static_cast<std::size_t>(g.y + y) * kSize + g.x];
                for (int x = 0; x < g.w; ++x) to[x] = static_cast<std::uint8_t>(row[x] >> 24);
            }
            shelfX_ += g.w + 1;
            shelfH_ = std::max(shelfH_, g.h);
        }
        if (argb) SDL_FreeSurface(argb);
    }
    // Later insertions leave this pointer valid, even when the table rehashes; Clear ends it.
    return &glyphs_.emplace(key, g).first->second;
}

}  // namespace engine
