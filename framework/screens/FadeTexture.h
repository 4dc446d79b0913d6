// The game's fade driver: a full-screen graphic whose shader wipes the cover away along a mask.
#pragma once

#include <memory>

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "framework/screens/IFade.h"

namespace Vornex {

class FadeTexture : public engine::Graphic, public IFade {
    ENGINE_COMPONENT(FadeTexture)
public:
    // Set by the scene.
    std::shared_ptr<engine::Texture> maskTexture;

    FadeTexture() = default;
    FadeTexture(const FadeTexture& other)
        : Graphic(other), maskTexture(other.maskTexture), cutoutRange_(other.cutoutRange_) {}

    float CutoutRange() const override { return cutoutRange_; }
    // Clear (0 or below) switches the graphic off, so it neither draws nor takes taps.
    void SetCutoutRange(float range) override;
    void UpdateMaskTexture(std::shared_ptr<engine::Texture> texture);

protected:
    void Start() override;

private:
    // The material the shader properties go to; never the shared default UI material.
    engine::Material& FadeMaterial();

    float cutoutRange_ = 0;
};

}  // namespace Vornex
