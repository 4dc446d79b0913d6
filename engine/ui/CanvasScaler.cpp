/*
 * Computes a scale factor from the screen and pushes it into the root canvas on the same node.
 * Handle runs on enable, on each update and after every setter, so a changed screen size is picked
 * up without a resize event.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine {

float CanvasScaler::ComputeScaleFactor() const {
    float w = static_cast<float>(Screen::Width());
    float h = static_cast<float>(Screen::Height());
    switch (scaleMode_) {
        case ScaleMode::ConstantPixelSize:
            return scaleFactor_;
        case ScaleMode::ConstantPhysicalSize:
            return Screen::Dpi() / 96.0f;
        case ScaleMode::ScaleWithScreenSize:
            break;
    }
    // Guards the divisions below against an empty reference resolution.
    if (referenceResolution_.x <= 0 || referenceResolution_.y <= 0) return 1;
    float sx = w / referenceResolution_.x;
    float sy = h / referenceResolution_.y;
    switch (matchMode_) {
        case ScreenMatchMode::Expand:
            // The smaller ratio keeps the whole reference area on screen; the larger one, used by
            // Shrink, lets one side run past it.
            return std::min(sx, sy);
        case ScreenMatchMode::Shrink:
            return std::max(sx, sy);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    // Blend in log space so that halving one side and doubling the other cancel out.
    float lw = std::log2(sx), lh = std::log2(sy);
    // Match 0 follows the width and 1 the height. For an 800x600 reference on a 1600x600 screen
    // the ratios are 2 and 1, so match 0.5 gives 2 to the power 0.5, about 1.41.
    return std::pow(2.0f, lw + (lh - lw) * match_);
}

void CanvasScaler::Handle() {
    Node* n = GetNode();
    if (!n || !IsActiveAndEnabled()) return;
    Canvas* canvas = n->GetComponent<Canvas>();
    if (!canvas || !canvas->IsRootCanvas() || canvas->GetRenderMode() == RenderMode::WorldSpace)
        return;
    canvas->SetReferencePixelsPerUnit(referencePixelsPerUnit_);
    canvas->SetScaleFactor(ComputeScaleFactor());
}

}  // namespace engine
