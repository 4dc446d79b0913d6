/*
 * Keeps scaled, tinted copies of texture parts as plain pixels in memory. Get answers from the map
 * or, on a miss, has SDL draw the part onto a scratch target and reads it back. BeginFrame
 * advances the frame number that Get stamps on pictures, and uses those stamps to choose what goes
 * when the byte count is past the budget. Forget must be called when a texture is destroyed or its
 * pixels change, because the key holds its address and not its contents.
 */
#include "engine/sdl/ScaledPictureCache.h"

#include <SDL.h>

#include <algorithm>
#include <functional>
#include <utility>

namespace engine {

// Two ints are packed into each 64-bit value. The step through uint32_t stops a negative low half
// from spreading its sign over the high half: x = 1, y = -1 gives 0x00000001FFFFFFFF.
std::size_t ScaledPictureCache::KeyHash::operator()(const Key& k) const {
    std::size_t h = std::hash<const void*>()(k.texture);
    for (std::uint64_t v :
         {std::uint64_t(std::uint32_t(k.x)) << 32 | std::uint32_t(k.y),
          std::uint64_t(std::uint32_t(k.sw)) << 32 | std::uint32_t(k.sh),
          std::uint64_t(std::uint32_t(k.w)) << 32 | std::uint32_t(k.h), std::uint64_t{k.tint}})
        h = (h ^ std::hash<std::uint64_t>()(v)) * 0x100000001b3ull;
    return h;
}

// SDL destroys a renderer's textures along with it, so the cache has to go before its renderer.
ScaledPictureCache::~ScaledPictureCache() {
    if (scratch_) SDL_DestroyTexture(scratch_);
}

// Each side grows separately and does not shrink: 100 x 50 followed by a request for 60 x 80 gives
// 100 x 80. After a failure the sizes return to 0, so a later call starts from its own request.
SDL_Texture* ScaledPictureCache::Scratch(int w, int h) {
    if (scratch_ && scratchW_ >= w && scratchH_ >= h) return scratch_;
    if (scratch_) SDL_DestroyTexture(scratch_);
    scratchW_ = std::max(w, scratchW_);
    scratchH_ = std::max(h, scratchH_);
    scratch_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                 scratchW_, scratchH_);
    if (!scratch_) scratchW_ = scratchH_ = 0;
    return scratch_;
}

const ScaledPictureCache::Picture* ScaledPictureCache::Get(SDL_Texture* texture,
                                                           const SDL_Rect& from, int w, int h,
                                                           Tint tint) {
    made_ = false;
    if (!texture || w <= 0 || h <= 0 || from.w <= 0 || from.h <= 0) return nullptr;
    const Key key{
        texture, from.x, from.y, from.w,
        from.h,  w,      h,      std::uint32_t{tint.r} << 16 | std::uint32_t{tint.g} << 8 | tint.b};
    if (auto it = pictures_.find(key); it != pictures_.end()) {
        it->second.lastUsed = frame_;
        return &it->second;
    }
    SDL_Texture* scratch = Scratch(w, h);
    if (!scratch) return nullptr;
    // SDL copies the part unblended onto clear pixels: the same sampling and tint as its
    // blended copy, which the painter then does.
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    // The texture's blend mode and modulation are its owner's settings: they are saved here and
    // put back below, before the failure check, so a failed copy restores them too.
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureBlendMode(texture, &mode);
    SDL_GetTextureColorMod(texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(texture, &a);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, scratch);
    made_ = true;
    SDL_RenderSetClipRect(renderer_, nullptr);
    const SDL_Rect to{0, 0, w, h};
    Picture picture;
    picture.w = w;
    picture.h = h;
    picture.argb.resize(static_cast<std::size_t>(w) * h);
    // Reading comes before the target is switched back, as SDL reads from the current target. Only
    // the w x h corner is read; the scratch may be larger.
    const bool done = SDL_RenderCopy(renderer_, texture, &from, &to) == 0 &&
                      SDL_RenderReadPixels(renderer_, &to, SDL_PIXELFORMAT_ARGB8888,
                                           picture.argb.data(), w * 4) == 0;
    SDL_SetRenderTarget(renderer_, previous);
    SDL_SetTextureBlendMode(texture, mode);
    SDL_SetTextureColorMod(texture, r, g, b);
    SDL_SetTextureAlphaMod(texture, a);
    if (!done) return nullptr;
    picture.lastUsed = frame_;
    bytes_ += picture.argb.size() * 4;
    // Map entries do not move when others are added, so pictures returned earlier stay valid
    // through later calls of Get.
    return &pictures_.emplace(key, std::move(picture)).first->second;
}

void ScaledPictureCache::Forget(SDL_Texture* texture) {
    std::erase_if(pictures_, [&](auto& entry) {
        if (entry.first.texture != texture) return false;
        // The size is taken off before the move empties the vector. Moving keeps the pixels at the
        // same address, but the Picture itself is gone, and retired pixels no longer count towards
        // the budget.
        bytes_ -= entry.second.argb.size() * 4;
        // A texture may go mid-frame (its picture made again): the painter's queue may still
        // blend these pixels.
        retired_.push_back(std::move(entry.second.argb));
        return true;
    });
}

void ScaledPictureCache::BeginFrame() {
    ++frame_;
    retired_.clear();
    if (bytes_ <= budget_) return;
    std::vector<std::pair<std::int64_t, Key>> old;
    // In frame 100, a picture last used in frame 39 may go and one from frame 40 stays. The total
    // can therefore remain past the budget.
    for (const auto& [key, picture] : pictures_)
        if (picture.lastUsed < frame_ - kRecentFrames) old.emplace_back(picture.lastUsed, key);
    std::sort(old.begin(), old.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [used, key] : old) {
        // Stopping at three quarters leaves room for new pictures before the next sort: a 16 MiB
        // budget is trimmed to 12 MiB.
        if (bytes_ <= budget_ / 4 * 3) break;
        auto it = pictures_.find(key);
        bytes_ -= it->second.argb.size() * 4;
        pictures_.erase(it);
    }
}

}  // namespace engine
