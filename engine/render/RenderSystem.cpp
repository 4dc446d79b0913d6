/*
 * Runs the two render steps of a frame: the effects step advances particle systems and videos by
 * the runtime's clock, and the render step passes the runtime to the installed renderer. The
 * default renderer draws no geometry; it runs the image effects and remembers a clear colour,
 * which ScreenPixel reports for the whole screen.
 */
#include "engine/render/RenderSystem.h"

#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/render/VideoPlayer.h"
#include "engine/runtime/Runtime.h"

namespace engine {

void NullRenderer::Render(Runtime&) {
    RenderCameras(Camera::AllCameras());
}

void NullRenderer::RenderCameras(const std::vector<Camera*>& cameras) {
    ++frames_;
    for (Camera* cam : cameras) {
        // Cameras with other clear flags leave the colour as it was, so it may date from an
        // earlier camera or frame.
        if (cam->clearFlags == CameraClearFlags::SolidColor)
            clear_ = Color32::From(cam->backgroundColor);
        std::vector<ImageEffect*> effects;
        for (Component* c : cam->GetNode()->Components())
            if (auto* e = dynamic_cast<ImageEffect*>(c); e && c->IsActiveAndEnabled())
                effects.push_back(e);
        if (effects.empty()) continue;
        // Each effect reads the previous one's output; the last writes to the screen.
        auto source = RenderTexture::GetTemporary(Screen::Width(), Screen::Height(), 24);
        // With two effects, the first reads source and writes a temporary, which becomes the
        // second's source; the second gets a null destination. Each temporary is released once,
        // after the effect that reads it.
        for (std::size_t i = 0; i < effects.size(); ++i) {
            bool last = i + 1 == effects.size();
            auto dest =
                last ? nullptr : RenderTexture::GetTemporary(Screen::Width(), Screen::Height(), 24);
            effects[i]->OnRenderImage(*source, dest.get());
            RenderTexture::ReleaseTemporary(source);
            source = dest;
        }
    }
}

Color32 NullRenderer::ScreenPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= Screen::Width() || y >= Screen::Height()) return {0, 0, 0, 0};
    return clear_;
}

RenderSystem::RenderSystem(Runtime& runtime)
    : runtime_(runtime), renderer_(std::make_unique<NullRenderer>()) {}

void RenderSystem::OnFrameStep(FrameStep step) {
    if (step == FrameStep::Effects)
        Tick();
    else
        renderer_->Render(runtime_);
}

void RenderSystem::SetRenderer(std::unique_ptr<IRenderer> renderer) {
    // Null installs a NullRenderer, so renderer_ is never empty and GetRenderer can dereference
    // it. The previous renderer is destroyed here, ending references to it.
    renderer_ = renderer ? std::move(renderer) : std::make_unique<NullRenderer>();
}

void RenderSystem::Add(ParticleSystem* p) {
    particles_.emplace_back(p);
}
void RenderSystem::Add(VideoPlayer* v) {
    videos_.emplace_back(v);
}

void RenderSystem::Tick() {
    const Clock& clock = runtime_.GetClock();
    // Dropping dead entries before the loops keeps indices steady while they run. Disabled ones
    // stay listed and resume once enabled; Get is still checked below because an object may die
    // during the tick.
    std::erase_if(particles_, [](const Ref<ParticleSystem>& p) { return !p; });
    std::erase_if(videos_, [](const Ref<VideoPlayer>& v) { return !v; });
    for (std::size_t i = 0; i < particles_.size(); ++i)
        if (auto* p = particles_[i].Get(); p && p->IsActiveAndEnabled())
            p->Simulate(clock.deltaTime, clock.unscaledDeltaTime);
    // Event handlers may add players; index so the list may grow.
    for (std::size_t i = 0; i < videos_.size(); ++i)
        if (auto* v = videos_[i].Get(); v && v->IsActiveAndEnabled())
            v->Advance(clock.deltaTime, clock.unscaledDeltaTime);
}

}  // namespace engine
