// Sets a root canvas's scale factor from the screen size: constant pixels or a reference
// resolution.
#pragma once

#include "engine/core/Math.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class CanvasScaler : public UIBehaviour {
    ENGINE_COMPONENT(CanvasScaler)
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode UiScaleMode() const { return scaleMode_; }
    void SetUiScaleMode(ScaleMode m) {
        scaleMode_ = m;
        Handle();
    }
    float ScaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float s) {
        scaleFactor_ = s;
        Handle();
    }
    Vector2 ReferenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vector2 r) {
        referenceResolution_ = r;
        Handle();
    }
    ScreenMatchMode GetScreenMatchMode() const { return matchMode_; }
    void SetScreenMatchMode(ScreenMatchMode m) {
        matchMode_ = m;
        Handle();
    }
    float MatchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float m) {
        match_ = math::Clamp01(m);
        Handle();
    }
    float ReferencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float v) {
        referencePixelsPerUnit_ = v;
        Handle();
    }

    // The scale factor the current screen gives.
    float ComputeScaleFactor() const;
    // Applies it to the canvas on this node (root screen-space canvases only).
    void Handle();

protected:
    void OnEnable() override { Handle(); }
    void Update() override { Handle(); }

private:
    ScaleMode scaleMode_ = ScaleMode::ConstantPixelSize;
    float scaleFactor_ = 1;
    Vector2 referenceResolution_{800, 600};
    ScreenMatchMode matchMode_ = ScreenMatchMode::MatchWidthOrHeight;
    float match_ = 0;
    float referencePixelsPerUnit_ = 100;
};

}  // namespace engine
