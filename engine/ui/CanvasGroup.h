// Group alpha and input switches for a node and everything below it.
#pragma once

#include "engine/core/Math.h"
#include "engine/ui/RaycastFilter.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class CanvasGroup : public UIBehaviour, public ICanvasRaycastFilter {
    ENGINE_COMPONENT(CanvasGroup)
public:
    float Alpha() const { return alpha_; }
    void SetAlpha(float a) { alpha_ = math::Clamp01(a); }
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool v);
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool v);
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool v);

    bool IsRaycastLocationValid(Vector2, const Camera*) const override { return blocksRaycasts_; }

    // Product of the alphas of the groups above and on the node.
    static float InheritedAlpha(const Node* node);
    // False when a group above or on the node is not interactable.
    static bool AllowsInteraction(const Node* node);

private:
    void NotifyChanged();

    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
