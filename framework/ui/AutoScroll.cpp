#include "framework/ui/AutoScroll.h"

#include <stdexcept>

#include "engine/core/Node.h"
#include "engine/runtime/Time.h"
#include "framework/ui/PageScroll.h"

namespace Vornex::UI {

void AutoScroll::Start() {
    auto* pageScroll = GetComponent<PageScroll>();
    if (!pageScroll) throw std::logic_error("AutoScroll: no page scroll on " + GetNode()->Name());
    pageScroll_ = engine::Ref(pageScroll);
    elapsedTime_ = 0;
}

void AutoScroll::Update() {
    PageScroll* scroll = pageScroll_.Get();
    // The timer waits while the user or an easing scroll moves the pages.
    if (!scroll || scroll->IsScrolling() || scroll->IsDragging()) return;
    elapsedTime_ += engine::Time::DeltaTime();
    if (elapsedTime_ < interval) return;
    if (reverse) {
        if (loop && scroll->CurrentPage() == 0)
            scroll->SetPage(scroll->TotalPage() - 1, false);
        else
            scroll->GoBackPage();
    } else {
        if (loop && scroll->CurrentPage() + 1 == scroll->TotalPage())
            scroll->SetPage(0, false);
        else
            scroll->GoNextPage();
    }
    elapsedTime_ = 0;
}

}  // namespace Vornex::UI
