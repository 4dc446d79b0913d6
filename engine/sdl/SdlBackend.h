// The runtime's SDL2 platform: the drawing back end, SDL input and real sound, with screenshots
// of the drawn frame. Without it the runtime stays headless (null renderer, silent clock).
#pragma once

#include <memory>
#include <string>
#include <vector>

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
    // Draws only the frames a picture is taken of (a run that wants a few pictures, not a
    // window): a picture asked for by ScreenshotNextFrame is of the next frame, drawn for it.
    void DrawOnlyForPictures(bool on);
    // Writes the next drawn frame as a PNG after it is drawn (drawn for it when drawing only
    // for pictures); several may wait for the same frame.
    void ScreenshotNextFrame(std::string path);
    // Pictures asked for and not written yet, and those that failed.
    std::size_t PendingScreenshots() const { return pending_.size(); }
    int FailedScreenshots() const { return failed_; }

private:
    void AfterRender();

    Runtime& runtime_;
    SdlRenderer* renderer_ = nullptr;  // owned by the runtime's render system
    std::unique_ptr<SdlInputSource> input_;
    int every_ = 0;
    std::string everyDirectory_;
    std::vector<std::string> pending_;
    int failed_ = 0;
};

// Writes what a renderer shows as a PNG (read pixel by pixel for renderers other than SDL's).
bool SaveScreenshot(const IRenderer& renderer, const std::string& path);

}  // namespace engine
