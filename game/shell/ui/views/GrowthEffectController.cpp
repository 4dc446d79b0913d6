/*
 * Start hides the effects and collects their animators; each Play then runs a sequence that shows
 * the effect at index, moves index on and hides the effect again.
 */
#include "game/shell/ui/views/GrowthEffectController.h"

#include "engine/core/Node.h"
#include "engine/task/Task.h"

namespace Tarvik {

void GrowthEffectController::Start() {
    animatorList.clear();
    for (auto& effect : growthEffectList) {
        engine::Node* node = effect.Get();
        if (node) node->SetActive(false);
        // A missing node still adds an empty entry, so both lists keep the same positions.
        animatorList.emplace_back(node ? node->GetComponent<engine::Animator>() : nullptr);
    }
}

void GrowthEffectController::Play() {
    StartCoroutine(Sequence(engine::Ref<GrowthEffectController>(this)));
}

engine::Task GrowthEffectController::Sequence(engine::Ref<GrowthEffectController> self) {
    if (!self || self->growthEffectList.empty()) co_return;
    const std::size_t at = static_cast<std::size_t>(self->index) % self->growthEffectList.size();
    engine::Ref<engine::Node> effect = self->growthEffectList[at];
    if (engine::Node* node = effect.Get()) {
        node->SetActive(true);
        engine::Animator* animator =
            at < self->animatorList.size() ? self->animatorList[at].Get() : nullptr;
        if (animator) {
            animator->Rebind();
            animator->Play("ON");
        }
    }
    // Advanced before the wait, so a Play within the two seconds takes the next effect. With three
    // effects, index 2 is followed by 0.
    self->index = static_cast<int>((at + 1) % self->growthEffectList.size());
    co_await engine::WaitForSeconds(kShowSeconds);
    if (engine::Node* node = effect.Get()) node->SetActive(false);
}

}  // namespace Tarvik
