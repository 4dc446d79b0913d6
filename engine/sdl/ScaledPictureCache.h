// Parts of pictures as SDL's software renderer copies them at another size or tinted: sampled
// and tinted once by SDL itself, kept at the drawn size, so the frame painter blends them a row
// at a time on its threads. SDL's own scaled, tinted copy works a pixel at a time on one.
// What the pictures hold has a budget in bytes; past it the ones drawn longest ago are let go.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;

namespace engine {

class ScaledPictureCache {
public:
    static constexpr std::size_t kDefaultBudget = std::size_t{16} << 20;
    // Drawn frames a picture drawn in stays, past the budget or not.
    static constexpr std::int64_t kRecentFrames = 60;
    explicit ScaledPictureCache(SDL_Renderer* renderer, std::size_t budgetBytes = kDefaultBudget)
        : renderer_(renderer), budget_(budgetBytes) {}
    ~ScaledPictureCache();
    ScaledPictureCache(const ScaledPictureCache&) = delete;
    ScaledPictureCache& operator=(const ScaledPictureCache&) = delete;

    struct Tint {
        std::uint8_t r = 255, g = 255, b = 255;
    };
    // Straight-alpha ARGB, w x h, rows top first.
    struct Picture {
        std::vector<std::uint32_t> argb;
        int w = 0, h = 0;
        std::int64_t lastUsed = 0;
    };
    // The texture's part `from` at w x h, its colour times the tint, as SDL's copy samples it;
    // null when SDL cannot make it. Drawn by the renderer on a target of the cache's own: the
    // caller sets its own target, clip and draw colour again after a picture is made. The
    // pixels stay until the next BeginFrame.
    const Picture* Get(SDL_Texture* texture, const SDL_Rect& from, int w, int h, Tint tint);
    // The texture is let go: so is what was made from it (its pixels at the next BeginFrame).
    void Forget(SDL_Texture* texture);
    // A new drawn frame: past the budget, the pictures no frame drew for longest are let go,
    // down to three quarters of it, none drawn in the last kRecentFrames.
    void BeginFrame();
    std::size_t Bytes() const { return bytes_; }
    std::size_t Size() const { return pictures_.size(); }
    // Whether the last Get drew with the renderer (it made its picture, or tried to).
    bool Made() const { return made_; }

private:
    struct Key {
        SDL_Texture* texture;
        int x, y, sw, sh, w, h;
        std::uint32_t tint;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    SDL_Texture* Scratch(int w, int h);

    SDL_Renderer* renderer_;
    std::size_t budget_;
    std::size_t bytes_ = 0;
    std::int64_t frame_ = 0;
    bool made_ = false;
    std::unordered_map<Key, Picture, KeyHash> pictures_;
    std::vector<std::vector<std::uint32_t>> retired_;  // forgotten this frame
    SDL_Texture* scratch_ = nullptr;
    int scratchW_ = 0, scratchH_ = 0;
};

}  // namespace engine
