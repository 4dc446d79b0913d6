#include "framework/ui/PageScrollVertical.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/ui/GridLayoutGroup.h"

namespace Vornex::UI {

void PageScrollVertical::Awake() {
    engine::ScrollRect::Awake();
    engine::RectTransform* content = Content();
    auto* grid = content ? content->GetNode()->GetComponent<engine::GridLayoutGroup>() : nullptr;
    if (grid) pageHeight_ = grid->CellSize().y + grid->Spacing().y;
}

void PageScrollVertical::SetPages(float height, float offset) {
    pageHeight_ = height;
    pageOffset_ = offset;
    if (height > 0)
        if (engine::RectTransform* content = Content())
            pageIndex_ =
                static_cast<int>(std::nearbyint((content->AnchoredPosition().y - offset) / height));
}

void PageScrollVertical::OnEndDrag(engine::PointerEventData& e) {
    engine::ScrollRect::OnEndDrag(e);
    StopMovement();
    engine::RectTransform* content = Content();
    // Without a page height there is no page to settle on.
    if (!content || pageHeight_ <= 0) return;
    int page = static_cast<int>(
        std::nearbyint((content->AnchoredPosition().y - pageOffset_) / pageHeight_));
    if (page == pageIndex_ && std::fabs(e.delta.y) >= SnapOffset) page += e.delta.y > 0 ? 1 : -1;
    engine::Ref<engine::RectTransform> target(content);
    tween_ =
        engine::Tweens::To([target] { return target.Get() ? target->AnchoredPosition().y : 0.0f; },
                           [target](float y) {
                               if (target.Get())
                                   target->SetAnchoredPosition({target->AnchoredPosition().x, y});
                           },
                           static_cast<float>(page) * pageHeight_ + pageOffset_, 0.3f, content);
    tween_->SetEase(engine::Ease::InOutSine);
    pageIndex_ = page;
}

}  // namespace Vornex::UI
