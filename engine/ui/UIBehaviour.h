// Base of the UI components: active test and the rectangle and canvas-hierarchy notifications.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class RectTransform;
class Canvas;

class UIBehaviour : public Component {
public:
    // Enabled on an active node.
    virtual bool IsActive() const { return IsActiveAndEnabled(); }
    // The node's rect transform, added when the node has none.
    RectTransform* GetRectTransform() const;
    // The nearest canvas on this node or above it; null outside any canvas.
    Canvas* GetCanvas() const;

    // Called by RectTransform when the rectangle's size or placement changed.
    virtual void OnRectTransformDimensionsChange() {}
    // Called when a canvas group above the node changed.
    virtual void OnCanvasGroupChanged() {}
};

}  // namespace engine
