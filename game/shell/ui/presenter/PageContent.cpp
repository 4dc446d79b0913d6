#include "game/shell/ui/presenter/PageContent.h"

#include "engine/core/Node.h"

namespace Tarvik {

engine::RectTransform* PageContent::RectTransform() {
    if (!rectTransform_.Get())
        rectTransform_ = engine::Ref(GetNode()->GetOrAddComponent<engine::RectTransform>());
    return rectTransform_.Get();
}

}  // namespace Tarvik
