// One GPU texture per picture asset, decoded from its PNG bytes on first draw.
#pragma once

#include <memory>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Texture2D;

class SdlTextureCache {
public:
    explicit SdlTextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SdlTextureCache();
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;

    // Null when the bytes do not decode (logged once per asset; drawn as a placeholder).
    SDL_Texture* Get(const std::shared_ptr<Texture2D>& texture);
    std::size_t Size() const { return entries_.size(); }
    // Drops textures of assets that are gone.
    void Prune();

private:
    struct Entry {
        std::weak_ptr<Texture2D> asset;
        SDL_Texture* texture = nullptr;
    };
    SDL_Renderer* renderer_;
    std::unordered_map<const Texture2D*, Entry> entries_;
};

}  // namespace engine
