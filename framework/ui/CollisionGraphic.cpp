#include "framework/ui/CollisionGraphic.h"

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "framework/trigger/ObservableSingleTapTrigger.h"

namespace Vornex::UI {

void CollisionGraphic::Awake() {
    targetCollisionGraphic_ = engine::Ref(GetOrAddTargetButtonGraphic(GetNode()));
}

engine::RectTransform* CollisionGraphic::GetOrAddTargetButtonGraphic(engine::Node* parent) {
    engine::Node* own = GetNode();
    for (std::size_t i = 0; i < own->ChildCount(); ++i) {
        engine::Node* child = own->GetChild(i);
        if (child->Name() != GraphicName) continue;
        if (auto* g = child->GetComponent<engine::Graphic>()) g->SetRaycastTarget(true);
        return child->GetOrAddComponent<engine::RectTransform>();
    }
    engine::Node* n = engine::Node::Create(GraphicName);
    n->SetParent(parent, false);
    auto* rect = n->AddComponent<engine::RectTransform>();
    auto* image = n->AddComponent<engine::Image>();
    engine::Vector2 size = own->GetOrAddComponent<engine::RectTransform>()->SizeDelta();
    collisionWidth_ = size.x;
    collisionHeight_ = size.y;
    rect->SetSizeDelta({collisionWidth_, collisionHeight_});
    image->SetColor({0, 0, 0, 0});
    image->SetRaycastTarget(true);
    return rect;
}

void ExButton::SetActiveButton(engine::Button* button, bool active) {
    if (!button) return;
    button->SetInteractable(active);
    button->GetNode()->GetOrAddComponent<ObservableSingleTapTrigger>()->SetEnabled(active);
}

}  // namespace Vornex::UI
