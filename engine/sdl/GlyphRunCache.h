// Each label's glyphs composed once into one picture of their own colours, drawn with a single
// copy while the label stays the same: the software renderer pays per draw call and for tinting,
// not for a plain copy of a picture. Drawing offscreen keeps the picture's pixels, for blending
// them into the frame directly, and makes its texture only when one is asked for; a window keeps
// the texture alone. The runs kept have a budget in bytes: past it, those drawn longest ago go.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class GlyphAtlas;

class GlyphRunCache {
public:
    // One glyph's rectangle in pixels (y down) from the run's origin, its place in the atlas
    // (normalized, at the rectangle's (x0, y0) and (x1, y1) corners) and its colour.
    struct Quad {
        float x0, y0, x1, y1;
        float u0, v0, u1, v1;
        std::uint8_t r, g, b, a;
    };
    struct Run {
        // Made from the pixels when first asked for (Texture()).
        mutable SDL_Texture* texture = nullptr;
        int x = 0, y = 0, w = 0, h = 0;  // from the origin
        // w x h straight-alpha ARGB, rows top first; empty when the run is of one colour, which
        // is then kept as its coverage alone: a quarter of the bytes to read as it is drawn.
        std::vector<std::uint32_t> pixels;
        std::vector<std::uint8_t> coverage;
        std::uint32_t rgb = 0;
    };

    static constexpr std::size_t kDefaultBudget = std::size_t{32} << 20;
    // keepPixels: the runs' pixels stay for the caller to blend; else only their textures.
    explicit GlyphRunCache(SDL_Renderer* renderer, bool keepPixels = true,
                           std::size_t budgetBytes = kDefaultBudget)
        : renderer_(renderer), keepPixels_(keepPixels), budget_(budgetBytes) {}
    ~GlyphRunCache();
    GlyphRunCache(const GlyphRunCache&) = delete;
    GlyphRunCache& operator=(const GlyphRunCache&) = delete;

    // The run kept for this label while its key (what it shows, at what scale) holds; null when
    // it has none or the key changed.
    const Run* Find(const void* label, std::uint64_t key);
    // Composes the quads (later ones over earlier ones) from the atlas's coverage and keeps the
    // run under the key. Null when there is nothing to draw or no texture can be made.
    const Run* Store(const void* label, std::uint64_t key, const std::vector<Quad>& quads,
                     const GlyphAtlas& atlas);
    // The run's picture as a texture, made on first use; null when it has none.
    SDL_Texture* Texture(const Run& run);
    // Forgets runs no label drew for a while (labels that are gone or hidden). A frame that was
    // not drawn again (the last drawn one kept) counts the runs that one drew as drawn in it.
    void EndFrame(bool drawn = true);
    std::size_t Size() const { return runs_.size(); }
    // The bytes the kept runs hold (pixels and textures), and their budget.
    std::size_t Bytes() const { return bytes_; }
    void SetBudget(std::size_t bytes) { budget_ = bytes; }
    // How many runs were composed so far.
    std::int64_t Composed() const { return composed_; }

private:
    struct Entry {
        std::uint64_t key = 0;
        Run run;
        std::int64_t lastUsed = 0;
        bool empty = false;  // composed to nothing: nothing to draw
    };
    static std::size_t BytesOf(const Run& run);
    void Drop(Entry& e);
    // Past the budget: runs not drawn in this frame go, those drawn longest ago first.
    void Trim();
    SDL_Renderer* renderer_;
    bool keepPixels_;
    std::size_t budget_;
    std::size_t bytes_ = 0;
    std::unordered_map<const void*, Entry> runs_;
    std::int64_t frame_ = 0;
    std::int64_t drawnFrame_ = -1;  // the last frame shown, drawn or kept
    std::int64_t composed_ = 0;
};

}  // namespace engine
