// The runtime's SDL2 platform: the drawing back end, SDL input and real sound, with screenshots
// of the drawn frame. Without it the runtime stays headless (null renderer, silent clock).
#pragma once

#include <memory>
#include <string>

#include "engine/runtime/Runtime.h"

namespace engine {

class IRenderer;
class SdlRenderer;
class SdlInputSource;
class SoundOutput;

struct SdlBackendOptions {
    // Offscreen even when a display is present.
    bool headless = false;
    bool sound = true;
    std::string title = "Tarvik";
    std::string fontPath;  // empty: the default font
};

class SdlBackend {
public:
    static constexpr FrameStep kFrameSteps[] = {FrameStep::Screenshots};
    explicit SdlBackend(Runtime& runtime);
    void OnFrameStep(FrameStep step);
    ~SdlBackend();
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    static SdlBackend& For(Runtime& runtime) { return runtime.Service<SdlBackend>(); }

    // Installs the SDL renderer and input, and opens the sound output when asked. False, with
    // the reason logged, when SDL's video does not start: the runtime then stays headless.
    bool Start(const SdlBackendOptions& options = {});
    bool Started() const { return renderer_ != nullptr; }
    // The installed renderer while it is still the runtime's; null otherwise.
    SdlRenderer* Renderer() const;
    bool Offscreen() const;

    // Writes the frame drawn last (by whichever renderer the runtime has) as a PNG now.
    bool TakeScreenshot(const std::string& path) const;
    // After every nth drawn frame, writes DIR/frame_000120.png; n <= 0 stops.
    void ScreenshotEvery(int n, std::string directory);

private:
    void AfterRender();

    Runtime& runtime_;
    SdlRenderer* renderer_ = nullptr;  // owned by the runtime's render system
    std::unique_ptr<SdlInputSource> input_;
    int every_ = 0;
    std::string everyDirectory_;
};

// Writes what a renderer shows as a PNG (read pixel by pixel for renderers other than SDL's).
bool SaveScreenshot(const IRenderer& renderer, const std::string& path);

}  // namespace engine
