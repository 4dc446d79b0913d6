#include "game/shell/ui/presenter/NormalButtonChanger.h"

#include <stdexcept>

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "framework/ext/ExColor.h"
#include "framework/ext/ExSceneNode.h"

namespace Tarvik {

void NormalButtonChanger::Awake() {
    if (image) return;
    image = GetNode()->GetComponent<engine::Image>();
    SetFieldsFromSceneNodes();
}

void NormalButtonChanger::RemapReferences(const engine::CloneMap& map) {
    map.Remap(image);
    map.Remap(disableImage);
}

void NormalButtonChanger::ChangeButtonImage(bool selected) {
    if (!image) throw std::logic_error("NormalButtonChanger: no image on " + GetNode()->Name());
    image->SetSprite(selected ? selectedSprite : unSelectedSprite);
}

void NormalButtonChanger::EnableButton() {
    ChangeButtonImage(true);
    SetRaycastTargets(true);
    Vornex::ExSceneNode::SafeSetActive(disableImage.Get(), false);
}

void NormalButtonChanger::DisableButton(bool completelyDisable) {
    ChangeButtonImage(false);
    if (!disableImage) {
        engine::Node* overlay = engine::Node::Create(kDisableImageName, GetNode());
        auto* rect = overlay->GetOrAddComponent<engine::RectTransform>();
        rect->SetSizeDelta(image->GetRectTransform()->SizeDelta());
        auto* overlayImage = overlay->AddComponent<engine::Image>();
        overlayImage->SetSprite(unSelectedSprite);
        overlayImage->SetType(engine::Image::Type::Sliced);
        overlayImage->SetColor(
            Vornex::ExColor::WithAlpha(engine::Color::Black(), kDisableImageAlpha));
        disableImage = overlay;
    }
    disableImage->SetActive(true);
    if (completelyDisable) SetRaycastTargets(false);
}

void NormalButtonChanger::SetActiveButton(bool active) {
    if (active)
        EnableButton();
    else
        DisableButton(true);
}

void NormalButtonChanger::SetRaycastTargets(bool on) {
    for (auto* graphic : GetNode()->GetComponentsInChildren<engine::Graphic>(false))
        graphic->SetRaycastTarget(on);
}

}  // namespace Tarvik
