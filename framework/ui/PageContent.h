// One page of a pager; screens derive their page elements from it.
#pragma once

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "framework/component/ComponentBase.h"

namespace Vornex::UI {

class PageContent : public ComponentBase {
    ENGINE_COMPONENT(PageContent)
public:
    PageContent() = default;
    PageContent(const PageContent& o) : ComponentBase(o) {}

    // The page's own rectangle, looked up once.
    engine::RectTransform* RectTransform() {
        if (!rectTransform_.Get())
            rectTransform_ = engine::Ref(GetNode()->GetOrAddComponent<engine::RectTransform>());
        return rectTransform_.Get();
    }

private:
    engine::Ref<engine::RectTransform> rectTransform_;
};

}  // namespace Vornex::UI
