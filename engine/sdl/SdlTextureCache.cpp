/*
 * Turns picture assets into SDL textures on first use and keeps them in a map keyed by the asset's
 * address, together with white silhouettes and grey levels made from the same decoded pixels. Get,
 * Silhouette and Levels go through EntryFor, which stamps the entry with the current frame number.
 * BeginFrame advances that number and, past the budget, uses the stamps to choose what to evict.
 * An entry's byte count covers its texture and silhouette, and the running total must change with
 * it.
 */
#include "engine/sdl/SdlTextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {

// The picture as 32-bit RGBA rows (top first): decoded from its PNG bytes, or copied from the
// pixels of a picture made in memory. Null when neither gives anything.
SDL_Surface* Decode(const Texture2D& asset) {
    const auto& bytes = asset.EncodedBytes();
    if (!bytes.empty()) {
        // The stream reads the asset's bytes in place, which works because decoding ends before
        // this function returns. The 1 passed to the loader makes it close the stream, even on
        // failure.
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        SDL_Surface* raw = rw ? IMG_LoadTyped_RW(rw, 1, "PNG") : nullptr;
        if (!raw) return nullptr;
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(raw);
        return rgba;
    }
    const auto& pixels = asset.Pixels();
    const int w = asset.Width(), h = asset.Height();
    if (pixels.empty() || static_cast<std::size_t>(w) * h != pixels.size()) return nullptr;
    SDL_Surface* rgba = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!rgba) return nullptr;
    // Pixels run bottom row first; surfaces top first.
    for (int y = 0; y < h; ++y) {
        // Rows are stepped by pitch, not by width times four, since a surface may pad its rows.
        auto* row =
            static_cast<std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch;
        for (int x = 0; x < w; ++x) {
            // With h = 4, surface row 0 takes pixel row 3 and row 3 takes pixel row 0.
            const Color32& c = pixels[static_cast<std::size_t>(h - 1 - y) * w + x];
            row[x * 4] = c.r;
            row[x * 4 + 1] = c.g;
            row[x * 4 + 2] = c.b;
            row[x * 4 + 3] = c.a;
        }
    }
    return rgba;
}

}  // namespace

SdlTextureCache::~SdlTextureCache() {
    for (auto& [key, e] : entries_) Release(e);
}

// Leaves the "made" flags alone, so an entry that is to be used again goes through Evict instead.
// Zeroing the byte count keeps a second call from subtracting it twice.
void SdlTextureCache::Release(Entry& e) {
    if (e.texture) Destroy(e.texture);
    if (e.silhouette) SDL_DestroyTexture(e.silhouette);
    e.texture = e.silhouette = nullptr;
    bytes_ -= e.bytes;
    e.bytes = 0;
}

void SdlTextureCache::Destroy(SDL_Texture* texture) {
    // The callback runs while the texture still exists, so whatever is keyed by or made from it
    // can be dropped first.
    if (onRelease_) onRelease_(texture);
    SDL_DestroyTexture(texture);
}

void SdlTextureCache::Evict(Entry& e) {
    Release(e);
    // Without clearing these flags, Get and Silhouette would take the null pointers for remembered
    // failures and never decode again. Grey levels stay, as they are not counted in the budget.
    e.decoded = e.silhouetteMade = false;
}

void SdlTextureCache::BeginFrame() {
    ++frame_;
    if (bytes_ <= budget_) return;
    // Pictures drawn in the last second stay whatever the budget: a screen that needs more than
    // it would otherwise decode them again every frame.
    std::vector<std::pair<std::int64_t, Entry*>> old;
    for (auto& [key, e] : entries_)
        if (e.bytes && e.lastUsed < frame_ - kRecentFrames) old.emplace_back(e.lastUsed, &e);
    std::sort(old.begin(), old.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    // Down to three quarters, so the next few pictures decoded do not trim again at once.
    for (const auto& [used, e] : old) {
        // A 24 MiB budget trims to 18 MiB. The check comes before each eviction, so the last one
        // may end below that mark.
        if (bytes_ <= budget_ / 4 * 3) break;
        Evict(*e);
    }
}

void SdlTextureCache::Prune() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        auto asset = it->second.asset.lock();
        if (asset && !asset->IsDestroyed()) {
            ++it;
            continue;
        }
        Release(it->second);
        it = entries_.erase(it);
    }
}

SdlTextureCache::Entry& SdlTextureCache::EntryFor(const std::shared_ptr<Texture2D>& asset) {
    if (auto it = entries_.find(asset.get()); it != entries_.end()) {
        // The weak pointer does not keep the asset alive, so the address alone proves nothing: an
        // expired one locks to null and fails this comparison.
        if (it->second.asset.lock() == asset) {
            it->second.lastUsed = frame_;
            return it->second;
        }
        Release(it->second);
        entries_.erase(it);  // an address reused by a later asset
    }
    // Sweeps dead assets only when the insertion would bring the map to a multiple of 512, and
    // before the new reference is taken.
    if (entries_.size() % 512 == 511) Prune();
    Entry& e = entries_[asset.get()];
    e.asset = asset;
    e.lastUsed = frame_;
    return e;
}

bool SdlTextureCache::Opaque(const std::shared_ptr<Texture2D>& asset) {
    // Get runs first because it is what computes the flag; it also returns null for a null asset,
    // which keeps EntryFor from being reached.
    return Get(asset) && EntryFor(asset).opaque;
}

SDL_Texture* SdlTextureCache::Get(const std::shared_ptr<Texture2D>& asset) {
    if (!asset) return nullptr;
    Entry& e = EntryFor(asset);
    // Encoded pictures are decoded once, while in-memory ones are uploaded again when their apply
    // count moves. A failure also counts as decoded, so it is not retried and logged every frame.
    if (e.decoded && (!asset->EncodedBytes().empty() || e.applied == asset->ApplyCount()))
        return e.texture;
    if (e.texture) {
        Destroy(e.texture);
        // The entry's count includes the silhouette, so both textures have to go together here.
        bytes_ -= e.bytes;
        e.bytes = 0;
        if (e.silhouette) SDL_DestroyTexture(std::exchange(e.silhouette, nullptr));
        e.silhouetteMade = false;
    }
    e.texture = nullptr;
    e.decoded = true;
    ++decodes_;
    e.applied = asset->ApplyCount();
    e.opaque = false;
    if (SDL_Surface* surface = Decode(*asset)) {
        e.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        if (e.texture) {
            const std::size_t bytes = static_cast<std::size_t>(surface->w) * surface->h * 4;
            // Added rather than assigned, since a silhouette made earlier may already be counted.
            // A 512 by 256 picture adds 524288 bytes.
            e.bytes += bytes;
            bytes_ += bytes;
        }
        e.opaque = true;
        for (int y = 0; y < surface->h && e.opaque; ++y) {
            const auto* row = static_cast<const std::uint8_t*>(surface->pixels) +
                              static_cast<std::size_t>(y) * surface->pitch;
            for (int x = 0; x < surface->w && e.opaque; ++x) e.opaque = row[x * 4 + 3] == 255;
        }
        SDL_FreeSurface(surface);
    }
    if (e.texture)
        SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    else
        Log::Error("picture " + asset->Name() + " does not decode (" + SDL_GetError() +
                   "); drawn as a placeholder");
    return e.texture;
}

SDL_Texture* SdlTextureCache::Silhouette(const std::shared_ptr<Texture2D>& asset) {
    if (!asset) return nullptr;
    Entry& e = EntryFor(asset);
    if (e.silhouetteMade) return e.silhouette;
    // Set before decoding, so a failed attempt is remembered as null instead of being repeated on
    // each call.
    e.silhouetteMade = true;
    if (SDL_Surface* surface = Decode(*asset)) {
        auto* p = static_cast<std::uint8_t*>(surface->pixels);
        for (int y = 0; y < surface->h; ++y)
            for (int x = 0; x < surface->w; ++x) {
                std::uint8_t* px = p + static_cast<std::size_t>(y) * surface->pitch + x * 4;
                // Alpha is left as it was: (10, 20, 30, 128) becomes (255, 255, 255, 128).
                px[0] = px[1] = px[2] = 255;
            }
        e.silhouette = SDL_CreateTextureFromSurface(renderer_, surface);
        if (e.silhouette) {
            const std::size_t bytes = static_cast<std::size_t>(surface->w) * surface->h * 4;
            e.bytes += bytes;
            bytes_ += bytes;
        }
        SDL_FreeSurface(surface);
        if (e.silhouette) SDL_SetTextureBlendMode(e.silhouette, SDL_BLENDMODE_BLEND);
    }
    return e.silhouette;
}

const SdlTextureCache::Grey* SdlTextureCache::Levels(const std::shared_ptr<Texture2D>& asset) {
    if (!asset) return nullptr;
    Entry& e = EntryFor(asset);
    // The returned pointer belongs to the entry and lasts until that entry is erased; eviction
    // does not touch it.
    if (e.greyMade) return e.grey.get();
    e.greyMade = true;
    if (SDL_Surface* surface = Decode(*asset)) {
        e.grey = std::make_unique<Grey>();
        e.grey->width = surface->w;
        e.grey->height = surface->h;
        e.grey->levels.resize(static_cast<std::size_t>(surface->w) * surface->h);
        const auto* p = static_cast<const std::uint8_t*>(surface->pixels);
        for (int y = 0; y < surface->h; ++y)
            for (int x = 0; x < surface->w; ++x)
                e.grey->levels[static_cast<std::size_t>(y) * surface->w + x] =
                    p[static_cast<std::size_t>(y) * surface->pitch + x * 4];
        SDL_FreeSurface(surface);
    }
    return e.grey.get();
}

}  // namespace engine
