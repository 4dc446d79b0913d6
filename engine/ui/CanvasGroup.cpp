/*
 * Combines the alpha and input switches of canvas groups by walking from a node up to the top of
 * its tree, and tells the UI components below a group when an input switch changes. Disabled
 * groups are skipped, and a group that ignores its parents ends the walk.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/Node.h"

namespace engine {

void CanvasGroup::SetInteractable(bool v) {
    if (v == interactable_) return;
    interactable_ = v;
    NotifyChanged();
}

void CanvasGroup::SetBlocksRaycasts(bool v) {
    if (v == blocksRaycasts_) return;
    blocksRaycasts_ = v;
    NotifyChanged();
}

void CanvasGroup::SetIgnoreParentGroups(bool v) {
    if (v == ignoreParentGroups_) return;
    ignoreParentGroups_ = v;
    NotifyChanged();
}

void CanvasGroup::NotifyChanged() {
    if (!GetNode()) return;
    for (Node* n : GetNode()->Descendants(true))
        for (Component* c : n->Components())
            if (auto* ui = dynamic_cast<UIBehaviour*>(c); ui && ui->IsActiveAndEnabled())
                ui->OnCanvasGroupChanged();
}

float CanvasGroup::InheritedAlpha(const Node* node) {
    float a = 1;
    for (const Node* n = node; n; n = n->Parent())
        for (CanvasGroup* g : n->GetComponents<CanvasGroup>()) {
            if (!g->IsActiveAndEnabled()) continue;
            a *= g->alpha_;
            // The group's own alpha is already included: 0.5 on the node under another 0.5 gives
            // 0.25, or 0.5 when the lower group ignores its parents.
            if (g->ignoreParentGroups_) return a;
        }
    return a;
}

bool CanvasGroup::AllowsInteraction(const Node* node) {
    for (const Node* n = node; n; n = n->Parent())
        for (CanvasGroup* g : n->GetComponents<CanvasGroup>()) {
            if (!g->IsActiveAndEnabled()) continue;
            // Tested before the ignore flag, so a group that is not interactable blocks even when
            // it ignores its parents.
            if (!g->interactable_) return false;
            if (g->ignoreParentGroups_) return true;
        }
    return true;
}

}  // namespace engine
