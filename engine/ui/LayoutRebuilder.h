// Runs the layout passes for a layout root: sizes bottom-up, placement top-down, horizontal then
// vertical.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/CanvasUpdateRegistry.h"

namespace engine {

class RectTransform;

class LayoutRebuilder : public ICanvasElement {
public:
    explicit LayoutRebuilder(RectTransform* root);

    // Finds the outermost layout group above the rectangle and queues it for the next update.
    static void MarkLayoutForRebuild(RectTransform* rect);
    // Runs every pass on the rectangle and its children now.
    static void ForceRebuildLayoutImmediate(RectTransform* rect);

    void Rebuild(CanvasUpdate phase) override;
    Node* ElementNode() const override;
    const void* RebuildKey() const override { return key_; }

private:
    Ref<RectTransform> root_;
    const void* key_;
};

}  // namespace engine
