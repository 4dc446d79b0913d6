// The renderer interface, its headless null renderer, and the per-runtime render step.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/runtime/Runtime.h"

namespace engine {

class Camera;
class ParticleSystem;
class VideoPlayer;

class IRenderer {
public:
    virtual ~IRenderer() = default;
    // Draws one frame of the runtime's cameras.
    virtual void Render(Runtime& runtime) = 0;
    // The screen as last drawn; (0, 0) is the bottom left.
    virtual Color32 ScreenPixel(int x, int y) const = 0;
};

// Draws nothing: runs each camera's image effects in depth order and keeps the screen
// cleared to the last camera's background colour.
class NullRenderer : public IRenderer {
public:
    void Render(Runtime& runtime) override;
    // The same for cameras already found (enabled, by depth): what a drawing renderer that
    // looked for them anyway hands over.
    void RenderCameras(const std::vector<Camera*>& cameras);
    Color32 ScreenPixel(int x, int y) const override;
    std::int64_t FramesRendered() const { return frames_; }

private:
    std::int64_t frames_ = 0;
    Color32 clear_{0, 0, 0, 255};
};

// The per-runtime renderer and the clocks of particles and videos.
class RenderSystem {
public:
    static constexpr FrameStep kFrameSteps[] = {FrameStep::Effects, FrameStep::Render};
    explicit RenderSystem(Runtime& runtime);
    void OnFrameStep(FrameStep step);

    IRenderer& GetRenderer() { return *renderer_; }
    void SetRenderer(std::unique_ptr<IRenderer> renderer);
    void Add(ParticleSystem* particles);
    void Add(VideoPlayer* video);

private:
    void Tick();
    Runtime& runtime_;
    std::unique_ptr<IRenderer> renderer_;
    std::vector<Ref<ParticleSystem>> particles_;
    std::vector<Ref<VideoPlayer>> videos_;
};

}  // namespace engine
