// The gender picker of the name panel: a horizontal swipe on the picture toggles between the
// male and the female picture.
#pragma once

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "framework/component/ComponentBase.h"

namespace Tarvik {

class TutorialSwipeHandler : public Vornex::ComponentBase,
                             public engine::IBeginDragHandler,
                             public engine::IDragHandler,
                             public engine::IEndDragHandler {
    ENGINE_COMPONENT(TutorialSwipeHandler)
public:
    static constexpr float threshold = 100.0f;

    engine::Ref<engine::Node> maleImage;
    engine::Ref<engine::Node> femaleImage;

    TutorialSwipeHandler() = default;
    TutorialSwipeHandler(const TutorialSwipeHandler& other)
        : ComponentBase(other), genderId(other.genderId) {}

    void OnBeginDrag(engine::PointerEventData&) override {}
    void OnDrag(engine::PointerEventData&) override {}
    void OnEndDrag(engine::PointerEventData& e) override;
    // A drag from press to release; true when it toggled the gender.
    bool Swipe(engine::Vector2 drag);

    // 1 while the male picture shows, 2 while the female one does.
    int GenderId() const { return genderId; }

    VORNEX_BIND_FIELDS(TutorialSwipeHandler, maleImage, femaleImage)

private:
    void Show();
    int genderId = 1;
};

}  // namespace Tarvik
