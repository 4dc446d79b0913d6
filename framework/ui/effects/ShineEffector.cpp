/*
 * Creates and drives a light band inside its own node. OnEnable builds a masked root with the
 * tilted ShineEffect under it, unless a band is already there. SetYOffset and ChangeVal then move
 * the band and switch the root on or off, and OnDestroy takes the root down.
 */
#include "framework/ui/effects/ShineEffector.h"

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"

namespace Vornex::UI {

void ShineEffector::SetYOffset(float value) {
    // Without a band this call does nothing, but the value is still stored and CreateBand applies
    // it later.
    ChangeVal(value);
    yOffset_ = value;
}

void ShineEffector::ChangeVal(float value) {
    ShineEffect* band = effector.Get();
    if (!band) return;
    band->SetYoffset(value);
    engine::Node* root = effectRoot.Get();
    if (!root) return;
    // The limits themselves count as outside, so a band at the default -1 starts hidden.
    if (value <= -1 || value >= 1)
        root->SetActive(false);
    else if (!root->ActiveSelf())
        root->SetActive(true);
}

void ShineEffector::OnEnable() {
    if (!effector) CreateBand();
}

void ShineEffector::CreateBand() {
    engine::Node* self = GetNode();
    engine::Node* effectorNode = engine::Node::Create("effector", self);
    engine::Node* root = engine::Node::Create("ShineEffect", self);

    auto* rootImage = root->AddComponent<engine::Image>();
    if (const auto* image = self->GetComponent<engine::Image>()) {
        rootImage->SetSprite(image->Sprite(), image->SpriteSize());
        rootImage->SetType(image->GetType());
    }
    // The copied sprite is the shape that clips the band beneath, and is not itself drawn.
    root->AddComponent<engine::Mask>()->SetShowMaskGraphic(false);
    auto* rootRect = root->GetOrAddComponent<engine::RectTransform>();
    root->SetLocalScale(engine::Vector3::One());
    rootRect->SetAnchoredPosition({0, 0});
    rootRect->SetAnchors({0, 0}, {1, 1});
    rootRect->SetOffsetMin({0, 0});
    rootRect->SetOffsetMax({0, 0});
    root->SetAsFirstSibling();

    auto* rect = effectorNode->GetOrAddComponent<engine::RectTransform>();
    effectorNode->SetParent(root, false);
    effectorNode->SetLocalScale(engine::Vector3::One());
    rect->SetAnchoredPosition({0, 0});
    auto* band = effectorNode->AddComponent<ShineEffect>();
    rect->SetAnchors({0, 0}, {1, 1});
    effectorNode->SetLocalEulerAngles({0, 0, -8});
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});

    effector = band;
    effectRoot = root;
    effectorRect = rect;

    band->SetYoffset(yOffset_);
    band->SetWidth(width);
    // Needs effector and effectRoot set above, as it finds the band and the root through them.
    ChangeVal(yOffset_);
}

void ShineEffector::OnDestroy() {
    if (engine::Node* root = effectRoot.Get()) engine::Destroy(root);
}

}  // namespace Vornex::UI
