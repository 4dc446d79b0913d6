// One GPU texture per picture asset, decoded from its PNG bytes on first draw. What the textures
// hold has a budget in bytes: past it, at the start of a drawn frame, the pictures drawn longest
// ago are let go, to be decoded again when next drawn.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Texture2D;

class SdlTextureCache {
public:
    static constexpr std::size_t kDefaultBudget = std::size_t{24} << 20;
    // Drawn frames a picture drawn in stays, past the budget or not.
    static constexpr std::int64_t kRecentFrames = 60;
    explicit SdlTextureCache(SDL_Renderer* renderer, std::size_t budgetBytes = kDefaultBudget)
        : renderer_(renderer), budget_(budgetBytes) {}
    ~SdlTextureCache();
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;

    // Null when the bytes do not decode (logged once per asset; drawn as a placeholder).
    SDL_Texture* Get(const std::shared_ptr<Texture2D>& texture);
    // Whether every pixel of the picture is opaque (false until it decoded).
    bool Opaque(const std::shared_ptr<Texture2D>& texture);
    // The picture's alpha with white colour: what a stencil mask's shape is drawn from.
    SDL_Texture* Silhouette(const std::shared_ptr<Texture2D>& texture);
    // One grey level per pixel (the red channel), rows top first; from the encoded bytes, or
    // the pixels of a picture made in memory. Null when there are none.
    struct Grey {
        int width = 0, height = 0;
        std::vector<std::uint8_t> levels;
    };
    const Grey* Levels(const std::shared_ptr<Texture2D>& texture);
    std::size_t Size() const { return entries_.size(); }
    // Drops textures of assets that are gone.
    void Prune();
    // A new drawn frame: past the budget, the textures no frame drew for longest are let go,
    // down to three quarters of it, none drawn in the last kRecentFrames.
    void BeginFrame();
    // The bytes the decoded pictures hold, and their budget.
    std::size_t Bytes() const { return bytes_; }
    void SetBudget(std::size_t bytes) { budget_ = bytes; }
    // How many pictures were decoded so far (again after being let go, too).
    std::int64_t Decoded() const { return decodes_; }
    // Told of each picture's texture just before it is let go: what was made from it goes too.
    void SetOnRelease(std::function<void(SDL_Texture*)> onRelease) {
        onRelease_ = std::move(onRelease);
    }

private:
    struct Entry {
        std::weak_ptr<Texture2D> asset;
        SDL_Texture* texture = nullptr;
        bool decoded = false;
        bool opaque = false;
        int applied = 0;  // a picture made in memory is uploaded again after Apply
        SDL_Texture* silhouette = nullptr;
        bool silhouetteMade = false;
        std::unique_ptr<Grey> grey;
        bool greyMade = false;
        std::int64_t lastUsed = 0;
        std::size_t bytes = 0;
    };
    // The entry of this asset, made empty when it is new or its address was reused.
    Entry& EntryFor(const std::shared_ptr<Texture2D>& asset);
    void Release(Entry& e);
    void Destroy(SDL_Texture* texture);
    // Lets the entry's pictures go; the next use decodes them again.
    void Evict(Entry& e);
    SDL_Renderer* renderer_;
    std::size_t budget_;
    std::size_t bytes_ = 0;
    std::int64_t frame_ = 0;
    std::int64_t decodes_ = 0;
    std::unordered_map<const Texture2D*, Entry> entries_;
    std::function<void(SDL_Texture*)> onRelease_;
};

}  // namespace engine
