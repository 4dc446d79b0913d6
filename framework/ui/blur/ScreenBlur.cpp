/*
 * Blurs each image through temporary textures: one pass into a reduced copy, then rounds of two
 * blur passes, then a copy to the destination. Resources are checked for every image, and the
 * image passes unchanged when the blur is off or cannot run.
 */
#include "framework/ui/blur/ScreenBlur.h"

#include <algorithm>

#include "engine/render/Texture.h"

namespace Vornex::ImageEffects {

namespace {
// Shifting by a negative or too large count is undefined; the animated value may overshoot.
constexpr int kMaxDownsample = 16;
}  // namespace

bool ScreenBlur::CheckResources() {
    CheckSupport(false);
    // With no shader this returns null while isSupported_ can stay true, which is why
    // OnRenderImage tests the material separately.
    blurMaterial_ = CheckShaderAndCreateMaterial(blurShader, blurMaterial_);
    if (!isSupported_) ReportAutoDisable();
    return isSupported_;
}

void ScreenBlur::OnDisable() {
    blurMaterial_.reset();
}

void ScreenBlur::OnRenderImage(engine::RenderTexture& source, engine::RenderTexture* destination) {
    using engine::Graphics;
    using engine::RenderTexture;
    if (!CheckResources() || blurValue == 0 || !blurMaterial_) {
        Graphics::Blit(&source, destination);
        return;
    }
    const int ds = std::clamp(downsample_, 0, kMaxDownsample);
    // A downsample of 2 gives 0.25, so 1920x1080 becomes 480x270 and a blur size of 4 becomes an
    // offset of 1.
    const float widthMod = 1.0f / static_cast<float>(1 << ds);
    engine::Material& mat = *blurMaterial_;
    mat.SetVector("_Parameter", {blurSize_ * widthMod, -blurSize_ * widthMod, 0, 0});

    source.filterMode = engine::FilterMode::Bilinear;
    const int w = source.Width() >> ds;
    const int h = source.Height() >> ds;
    auto rt = RenderTexture::GetTemporary(w, h, 0, source.Format());
    rt->filterMode = engine::FilterMode::Bilinear;
    Graphics::Blit(&source, rt.get(), &mat, 0);

    // StandardGauss uses shader passes 1 and 2, SgxGauss 3 and 4; pass 0 is common to both.
    const int passOffset = blurType == BlurType::StandardGauss ? 0 : 2;
    for (int i = 0; i < blurIterations_; ++i) {
        const float fi = static_cast<float>(i);
        // Each round reaches one unit further: a scaled size of 1 gives 1, 2, 3.
        mat.SetVector("_Parameter", {blurSize_ * widthMod + fi, -blurSize_ * widthMod - fi, 0, 0});
        auto vertical = RenderTexture::GetTemporary(w, h, 0, source.Format());
        vertical->filterMode = engine::FilterMode::Bilinear;
        Graphics::Blit(rt.get(), vertical.get(), &mat, 1 + passOffset);
        // Released only after the pass has read it; rt then takes over the new texture, leaving
        // one to release at the end.
        RenderTexture::ReleaseTemporary(rt);
        rt = vertical;
        auto horizontal = RenderTexture::GetTemporary(w, h, 0, source.Format());
        horizontal->filterMode = engine::FilterMode::Bilinear;
        Graphics::Blit(rt.get(), horizontal.get(), &mat, 2 + passOffset);
        RenderTexture::ReleaseTemporary(rt);
        rt = horizontal;
    }
    Graphics::Blit(rt.get(), destination);
    RenderTexture::ReleaseTemporary(rt);
}

}  // namespace Vornex::ImageEffects
