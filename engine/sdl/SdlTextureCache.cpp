#include "engine/sdl/SdlTextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <string>

#include "engine/render/Texture2D.h"
#include "engine/core/Log.h"

namespace engine {

SdlTextureCache::~SdlTextureCache() {
    for (auto& [key, e] : entries_)
        if (e.texture) SDL_DestroyTexture(e.texture);
}

void SdlTextureCache::Prune() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        auto asset = it->second.asset.lock();
        if (asset && !asset->IsDestroyed()) {
            ++it;
            continue;
        }
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        it = entries_.erase(it);
    }
}

SDL_Texture* SdlTextureCache::Get(const std::shared_ptr<Texture2D>& asset) {
    if (!asset) return nullptr;
    if (auto it = entries_.find(asset.get()); it != entries_.end()) {
        if (it->second.asset.lock() == asset) return it->second.texture;
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        entries_.erase(it);  // an address reused by a later asset
    }
    Entry entry{asset, nullptr};
    const auto& bytes = asset->EncodedBytes();
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* surface = rw ? IMG_LoadTyped_RW(rw, 1, "PNG") : nullptr;
    if (surface) {
        entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        SDL_FreeSurface(surface);
    }
    if (entry.texture)
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    else
        Log::Error("picture " + asset->Name() + " does not decode (" + SDL_GetError() +
                   "); drawn as a placeholder");
    entries_[asset.get()] = entry;
    if (entries_.size() % 512 == 0) Prune();
    return entry.texture;
}

}  // namespace engine
