#include "framework/ui/HorizontalScrollRect.h"

#include "engine/core/Node.h"

namespace Vornex::UI {

engine::HorizontalLayoutGroup* HorizontalScrollRect::GetHorizontalLayoutGroup() {
    if (!layoutGroupLooked_ || !layoutGroup_.Get()) {
        engine::RectTransform* content = Content();
        layoutGroup_ = engine::Ref(
            content ? content->GetNode()->GetComponent<engine::HorizontalLayoutGroup>() : nullptr);
        layoutGroupLooked_ = layoutGroup_.Get() != nullptr;
    }
    return layoutGroup_.Get();
}

}  // namespace Vornex::UI
