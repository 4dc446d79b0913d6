/*
 * Composes a label's glyph quads into one picture and keeps it under the label's pointer, so an
 * unchanged label is drawn without touching its glyphs. A caller tries Find first and calls Store
 * when that gives null; Texture uploads a run held as pixels or coverage when a texture is wanted.
 * Use is stamped with frame_, which EndFrame advances, and both Trim and the sweep in EndFrame go
 * by those stamps. bytes_ has to follow each buffer and texture gained or lost, or Trim works from
 * a wrong total.
 */
#include "engine/sdl/GlyphRunCache.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/sdl/GlyphAtlas.h"

namespace engine {

namespace {
// Frames a run is kept without being drawn.
constexpr std::int64_t kKeepFrames = 120;
}  // namespace

GlyphRunCache::~GlyphRunCache() {
    for (auto& [label, e] : runs_)
        if (e.run.texture) SDL_DestroyTexture(e.run.texture);
}

std::size_t GlyphRunCache::BytesOf(const Run& run) {
    std::size_t bytes = run.pixels.size() * 4 + run.coverage.size();
    if (run.texture) bytes += static_cast<std::size_t>(run.w) * run.h * 4;
    return bytes;
}

// The buffers stay in the run though their bytes are already subtracted, so the caller must clear
// them or erase the entry before anything counts them again.
void GlyphRunCache::Drop(Entry& e) {
    bytes_ -= BytesOf(e.run);
    if (e.run.texture) SDL_DestroyTexture(e.run.texture);
    e.run.texture = nullptr;
}

SDL_Texture* GlyphRunCache::Texture(const Run& run) {
    if (run.texture || run.w <= 0 || run.h <= 0) return run.texture;
    if (run.pixels.empty() && run.coverage.empty()) return nullptr;
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                       SDL_TEXTUREACCESS_STATIC, run.w, run.h);
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    if (!run.pixels.empty()) {
        SDL_UpdateTexture(t, nullptr, run.pixels.data(), run.w * 4);
    } else {
        std::vector<std::uint32_t> argb(run.coverage.size());
        std::transform(run.coverage.begin(), run.coverage.end(), argb.begin(),
                       [&](std::uint8_t a) { return (std::uint32_t{a} << 24) | run.rgb; });
        SDL_UpdateTexture(t, nullptr, argb.data(), run.w * 4);
    }
    run.texture = t;
    // Matches what BytesOf adds for a texture: a 100 x 20 run kept as coverage goes from 2000
    // bytes to 10000.
    bytes_ += static_cast<std::size_t>(run.w) * run.h * 4;
    return t;
}

void GlyphRunCache::Trim() {
    if (bytes_ <= budget_) return;
    std::vector<std::pair<std::int64_t, const void*>> old;
    // Runs used this frame are spared, the one just stored among them, since callers may still
    // hold their pointers; the total can therefore stay above the budget.
    for (const auto& [label, e] : runs_)
        if (e.lastUsed < frame_) old.emplace_back(e.lastUsed, label);
    std::sort(old.begin(), old.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    // Down to three quarters, so the next few runs composed do not trim again at once.
    for (const auto& [used, label] : old) {
        if (bytes_ <= budget_ / 4 * 3) break;
        auto it = runs_.find(label);
        Drop(it->second);
        runs_.erase(it);
    }
}

// Null means the label must be composed again; a pointer to the blank run means it is known to
// have nothing to draw. A hit also renews the stamp that guards the run against Trim.
const GlyphRunCache::Run* GlyphRunCache::Find(const void* label, std::uint64_t key) {
    auto it = runs_.find(label);
    if (it == runs_.end() || it->second.key != key) return nullptr;
    it->second.lastUsed = frame_;
    static const Run none;
    return it->second.empty ? &none : &it->second.run;
}

namespace {
// A run whose seen pixels share one colour keeps their alpha alone (a clear pixel's colour
// never shows).
void Condense(GlyphRunCache::Run& run) {
    std::uint32_t rgb = 0;
    bool seen = false;
    for (std::uint32_t p : run.pixels) {
        if (!(p >> 24)) continue;
        // A second visible colour rules out the short form, and the pixels stay as they are.
        if (seen && (p & 0xffffffu) != rgb) {
            run.coverage = {};
            return;
        }
        rgb = p & 0xffffffu;
        seen = true;
    }
    run.rgb = rgb;
    run.coverage.resize(run.pixels.size());
    std::transform(run.pixels.begin(), run.pixels.end(), run.coverage.begin(),
                   [](std::uint32_t p) { return static_cast<std::uint8_t>(p >> 24); });
    run.pixels = {};
}
}  // namespace

const GlyphRunCache::Run* GlyphRunCache::Store(const void* label, std::uint64_t key,
                                               const std::vector<Quad>& quads,
                                               const GlyphAtlas& atlas) {
    ++composed_;
    Entry& e = runs_[label];
    Drop(e);
    e.run.pixels.clear();
    e.run.coverage.clear();
    e.key = key;
    e.lastUsed = frame_;
    // Holds until the run is complete, so the early return below leaves a remembered blank.
    e.empty = true;
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const Quad& q : quads) {
        x0 = std::min(x0, q.x0);
        y0 = std::min(y0, q.y0);
        x1 = std::max(x1, q.x1);
        y1 = std::max(y1, q.y1);
    }
    if (quads.empty() || !(x1 > x0) || !(y1 > y0)) return Find(label, key);
    // Rounded outward, also below zero: x from 3.4 to 10.2 gives rx 3 and w 8.
    const int rx = static_cast<int>(std::floor(x0)), ry = static_cast<int>(std::floor(y0));
    const int w = static_cast<int>(std::ceil(x1)) - rx, h = static_cast<int>(std::ceil(y1)) - ry;
    // A label larger than the screen many times over is no run: drawn glyph by glyph instead.
    if (w > 8192 || h > 8192) {
        runs_.erase(label);
        return nullptr;
    }
    std::vector<std::uint32_t>& pixels = e.run.pixels;
    pixels.assign(static_cast<std::size_t>(w) * h, 0);
    const float size = static_cast<float>(GlyphAtlas::kSize);
    for (const Quad& q : quads) {
        const int qx = static_cast<int>(std::lround(q.x0)) - rx;
        const int qy = static_cast<int>(std::lround(q.y0)) - ry;
        const int qw = static_cast<int>(std::lround(q.x1 - q.x0));
        const int qh = static_cast<int>(std::lround(q.y1 - q.y0));
        if (qw <= 0 || qh <= 0 || q.a == 0) continue;
        // Atlas pixels per run pixel, sampled at pixel centres: 20 atlas columns drawn 10 wide
        // step by 2 and read columns 1, 3, 5 and so on.
        const float au = (q.u1 - q.u0) * size / qw, av = (q.v1 - q.v0) * size / qh;
        for (int j = 0; j < qh; ++j) {
            const int y = qy + j;
            if (y < 0 || y >= h) continue;
            const int sy = std::clamp(static_cast<int>(q.v0 * size + (j + 0.5f) * av), 0,
                                      GlyphAtlas::kSize - 1);
            for (int i = 0; i < qw; ++i) {
                const int x = qx + i;
                // Rounding start and width apart can overshoot the box: x from 0.5 to 2 gives w 2,
                // but the quad covers columns 1 and 2.
                if (x < 0 || x >= w) continue;
                const int sx = std::clamp(static_cast<int>(q.u0 * size + (i + 0.5f) * au), 0,
                                          GlyphAtlas::kSize - 1);
                const unsigned sa = atlas.Coverage(sx, sy) * q.a / 255u;
                // Skipping zero also keeps oa, the divisor in mix, above zero.
                if (sa == 0) continue;
                // Straight alpha, this glyph over what is there.
                std::uint32_t& d = pixels[static_cast<std::size_t>(y) * w + x];
                const unsigned da = d >> 24;
                const unsigned oa = sa + da * (255 - sa) / 255;
                // Colours weigh in by their alpha: red at sa 128 over opaque blue gives oa 255,
                // red 128 and blue 127. Over a clear pixel the glyph's own colour comes out
                // unchanged.
                auto mix = [&](unsigned s, unsigned dc) {
                    return (s * sa + dc * da * (255 - sa) / 255) / oa;
                };
                d = (oa << 24) | (mix(q.r, (d >> 16) & 0xff) << 16) |
                    (mix(q.g, (d >> 8) & 0xff) << 8) | mix(q.b, d & 0xff);
            }
        }
    }
    e.run.x = rx;
    e.run.y = ry;
    e.run.w = w;
    e.run.h = h;
    if (keepPixels_) {
        Condense(e.run);
        // Counted after Condense, which changes the size; in the other branch Texture does its own
        // counting.
        bytes_ += BytesOf(e.run);
    } else {
        // A window draws the texture alone.
        const bool made = Texture(e.run);
        e.run.pixels = {};
        if (!made) {
            // With the entry gone, the next Find misses and the label is composed anew.
            runs_.erase(label);
            return nullptr;
        }
    }
    e.empty = false;
    Trim();
    return &e.run;
}

void GlyphRunCache::EndFrame(bool drawn) {
    // A frame that was not drawn stamps no runs, so those of the last drawn frame are carried
    // forward. Moving drawnFrame_ along keeps this working over several such frames in a row.
    if (!drawn)
        for (auto& [label, e] : runs_)
            if (e.lastUsed == drawnFrame_) e.lastUsed = frame_;
    drawnFrame_ = frame_;
    // The sweep runs once in 60 frames, so an unused run goes after 121 to 180 frames: last used
    // in 100, it survives the sweep at 180 and goes at 240.
    if (++frame_ % 60) return;
    for (auto it = runs_.begin(); it != runs_.end();) {
        if (frame_ - it->second.lastUsed <= kKeepFrames) {
            ++it;
            continue;
        }
        Drop(it->second);
        it = runs_.erase(it);
    }
}

}  // namespace engine
