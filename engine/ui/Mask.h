// Clips the drawing and the pointer hits of its children to its own rectangle.
#pragma once

#include "engine/ui/RaycastFilter.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Mask : public UIBehaviour, public ICanvasRaycastFilter {
    ENGINE_COMPONENT(Mask)
public:
    // Whether the mask's own graphic is drawn (it clips either way).
    bool ShowMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool v) { showMaskGraphic_ = v; }
    // Rounds the clip's corners (canvas units); 0 clips to the plain rectangle.
    float CornerRadius() const { return cornerRadius_; }
    void SetCornerRadius(float r) { cornerRadius_ = r < 0 ? 0 : r; }
    bool MaskEnabled() const { return IsActive(); }
    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;

private:
    bool showMaskGraphic_ = true;
    float cornerRadius_ = 0;
};

// A rectangular clip without a stencil: the same hit rule as Mask.
class RectMask2D : public UIBehaviour, public ICanvasRaycastFilter {
    ENGINE_COMPONENT(RectMask2D)
public:
    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;
};

}  // namespace engine
