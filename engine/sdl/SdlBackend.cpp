/*
 * Connects the runtime to SDL and writes screenshots. Start hands the renderer to the render
 * system and keeps a plain pointer, which Renderer checks against the one in use before anything
 * draws or saves through it. Requests for pictures are queued and written by AfterRender, once the
 * frame step has come round. Renderers of another kind are read pixel by pixel instead.
 */
#include "engine/sdl/SdlBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/sdl/SdlInputSource.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/SoundOutput.h"

namespace engine {

SdlBackend::SdlBackend(Runtime& runtime) : runtime_(runtime) {}

// Defined here because the header only declares SdlInputSource, and unique_ptr needs the full type
// to delete it.
SdlBackend::~SdlBackend() = default;

// The step needs no check: kFrameSteps lists just the one.
void SdlBackend::OnFrameStep(FrameStep) {
    AfterRender();
}

bool SdlBackend::Start(const SdlBackendOptions& options) {
    // A second call succeeds without looking at its options. After a failed start nothing is
    // installed, so Start may be tried again.
    if (renderer_) return true;
    std::unique_ptr<SdlRenderer> renderer;
    try {
        renderer = std::make_unique<SdlRenderer>(
            SdlRendererOptions{options.title, options.headless, options.fontPath});
    } catch (const std::exception& e) {
        Log::Error(std::string("video: staying headless, ") + e.what());
        return false;
    }
    renderer_ = renderer.get();
    runtime_.Service<RenderSystem>().SetRenderer(std::move(renderer));
    input_ = std::make_unique<SdlInputSource>(runtime_);
    if (options.sound) runtime_.Service<SoundOutput>().OpenDevice();
    return true;
}

SdlRenderer* SdlBackend::Renderer() const {
    if (!renderer_) return nullptr;
    // The addresses are compared before renderer_ is followed, since the render system may hold
    // another renderer by now.
    return &runtime_.Service<RenderSystem>().GetRenderer() == renderer_ ? renderer_ : nullptr;
}

bool SdlBackend::Offscreen() const {
    SdlRenderer* r = Renderer();
    return !r || r->Offscreen();
}

bool SdlBackend::TakeScreenshot(const std::string& path) const {
    if (SdlRenderer* r = Renderer()) return r->SaveScreenshot(path);
    return SaveScreenshot(runtime_.Service<RenderSystem>().GetRenderer(), path);
}

void SdlBackend::ScreenshotEvery(int n, std::string directory) {
    every_ = n > 0 ? n : 0;
    everyDirectory_ = std::move(directory);
}

void SdlBackend::DrawOnlyForPictures(bool on) {
    // Without an SDL renderer in use this does nothing and is not remembered, so it belongs after
    // Start.
    if (SdlRenderer* r = Renderer()) r->SetDrawOnDemand(on);
}

void SdlBackend::ScreenshotNextFrame(std::string path) {
    pending_.push_back(std::move(path));
    if (SdlRenderer* r = Renderer()) r->RequestDraw();
}

// The queue is emptied before writing, and a picture that fails is counted, not tried again.
// Failures of the periodic pictures below are logged but not counted.
void SdlBackend::AfterRender() {
    // Asked during this frame's update: the frame just drawn is the one wanted.
    for (const std::string& path : std::exchange(pending_, {}))
        if (!TakeScreenshot(path)) ++failed_;
    if (every_ <= 0) return;
    std::int64_t frame = runtime_.GetClock().frameCount;
    // With every_ at 120, frames 120 and 240 are written, the first as frame_000120.png. Numbers
    // past six digits just make the name longer.
    if (frame % every_ != 0) return;
    char name[32];
    std::snprintf(name, sizeof name, "frame_%06lld.png", static_cast<long long>(frame));
    TakeScreenshot((std::filesystem::path(everyDirectory_) / name).string());
}

bool SaveScreenshot(const IRenderer& renderer, const std::string& path) {
    if (auto* sdl = dynamic_cast<const SdlRenderer*>(&renderer)) return sdl->SaveScreenshot(path);
    int w = Screen::Width(), h = Screen::Height();
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // ScreenPixel counts rows from the bottom and PNG from the top: at a height of 720,
            // row 0 reads y = 719.
            Color32 c = renderer.ScreenPixel(x, h - 1 - y);
            std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * w + x) * 4];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    // The surface borrows the vector's memory, so pixels must outlive it. RGBA32 means the bytes
    // r, g, b, a in that order on any platform.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    bool ok = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    // The error is read before SDL_FreeSurface, a further SDL call, can touch it.
    if (!ok) Log::Error("screenshot " + path + " not written: " + SDL_GetError());
    if (surface) SDL_FreeSurface(surface);
    return ok;
}

}  // namespace engine
