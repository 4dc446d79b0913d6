#include "game/quest/QuestStageMapChangeAnimator.h"

#include "engine/anim/Ease.h"

namespace Tarvik {

void QuestStageMapChangeAnimator::SetTarget(engine::RectTransform* panel) {
    if (running_) running_->Complete();
    panel_ = engine::Ref<engine::RectTransform>(panel);
    if (panel) home_ = panel->AnchoredPosition();
}

void QuestStageMapChangeAnimator::Play(std::string_view state) {
    float from = 0;
    if (state == kForwardOpen)
        from = kOpenOffset;  // in from the right: the map moves on
    else if (state == kReturnOpen)
        from = -kOpenOffset;  // in from the left: back to the first set
    else
        return;
    played_.emplace_back(state);
    engine::RectTransform* panel = panel_.Get();
    if (!panel) return;
    if (running_) running_->Complete();
    panel->SetAnchoredPosition({home_.x + from, home_.y});
    engine::Ref<engine::RectTransform> target(panel);
    running_ = engine::Tweens::AnchorPos(
        panel, [target] { return target ? target->AnchoredPosition() : engine::Vector2{}; },
        [target](engine::Vector2 p) {
            if (target) target->SetAnchoredPosition(p);
        },
        home_, kOpenDuration);
    // The background change it follows runs on real time too.
    running_->SetEase(engine::Ease::OutCubic).SetUpdate(true);
}

}  // namespace Tarvik
