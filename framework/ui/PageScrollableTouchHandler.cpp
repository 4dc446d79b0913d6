#include "framework/ui/PageScrollableTouchHandler.h"

#include <stdexcept>

#include "engine/core/Node.h"
#include "engine/runtime/Time.h"
#include "framework/ui/PageScroll.h"

namespace Vornex::UI {

namespace {
engine::PointerEventData& AsPointer(engine::BaseEventData& e) {
    auto* pointer = dynamic_cast<engine::PointerEventData*>(&e);
    if (!pointer) throw std::logic_error("PageScrollableTouchHandler: not a pointer event");
    return *pointer;
}
}  // namespace

void PageScrollableTouchHandler::Start() {
    auto* trigger = GetComponent<engine::EventTrigger>();
    engine::Node* parent = GetNode()->Parent();
    auto* scroll = parent ? parent->GetComponentInParent<engine::ScrollRect>() : nullptr;
    auto* pageScroll = parent ? parent->GetComponentInParent<PageScroll>() : nullptr;
    if (!trigger || !scroll || !pageScroll)
        throw std::logic_error("PageScrollableTouchHandler: needs an event trigger on " +
                               GetNode()->Name() +
                               " and a scroll view with a page scroll above it");
    eventTrigger_ = engine::Ref(trigger);
    scrollRect_ = engine::Ref(scroll);
    pageScroll_ = engine::Ref(pageScroll);
    trigger->Add(engine::EventTriggerType::PointerDown,
                 [this](engine::BaseEventData& e) { OnPointerDown(AsPointer(e)); });
    trigger->Add(engine::EventTriggerType::PointerUp,
                 [this](engine::BaseEventData& e) { OnPointerUp(AsPointer(e)); });
    trigger->Add(engine::EventTriggerType::Drag,
                 [this](engine::BaseEventData& e) { OnDrag(AsPointer(e)); });
}

void PageScrollableTouchHandler::OnPointerDown(engine::PointerEventData& e) {
    elapsedTouchingTime_ = 0;
    isTouching_ = true;
    if (auto* scroll = scrollRect_.Get()) scroll->OnBeginDrag(e);
    if (auto* pageScroll = pageScroll_.Get()) pageScroll->OnBeginDrag(e);
}

void PageScrollableTouchHandler::Update() {
    if (!isTouching_) return;
    elapsedTouchingTime_ += engine::Time::DeltaTime();
    if (elapsedTouchingTime_ >= longTouchThreshold) {
        onLongTouchStream_.OnNext(pageScroll_.Get());
        isTouching_ = false;
    }
}

void PageScrollableTouchHandler::OnDrag(engine::PointerEventData& e) {
    // A moving press is neither a click nor a long touch.
    isTouching_ = false;
    if (auto* scroll = scrollRect_.Get()) scroll->OnDrag(e);
}

void PageScrollableTouchHandler::OnPointerUp(engine::PointerEventData& e) {
    if (isTouching_) onClickStream_.OnNext(pageScroll_.Get());
    isTouching_ = false;
    if (auto* scroll = scrollRect_.Get()) scroll->OnEndDrag(e);
    if (auto* pageScroll = pageScroll_.Get()) pageScroll->OnEndDrag(e);
}

}  // namespace Vornex::UI
