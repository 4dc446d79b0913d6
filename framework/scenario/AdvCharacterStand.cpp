/*
 * Collects a character's body, eye and mouth images and colours them together to show who is
 * speaking. Awake gathers them once, Initialize sets the dimmed colour at once, and
 * TalkingAnimation fades between the two colours. Stage order belongs to the parent layer node, so
 * moving the character means changing that layer's sibling index.
 */
#include "framework/scenario/AdvCharacterStand.h"

#include "engine/anim/Tween.h"
#include "engine/core/Node.h"
#include "framework/scenario/TarvikAdvCharacterFaceChanger.h"
#include "framework/scenario/TarvikAdvCharacterLayersManager.h"

namespace Vornex::Scenario {

void AdvCharacterStand::Awake() {
    faceChanger = GetComponent<TarvikAdvCharacterFaceChanger>();
    if (faceChanger) faceChanger->Initialize();
    // Expects the stand under a layer and the layer under the root that holds the layers manager;
    // if either parent is absent, layerManager stays unset.
    engine::Node* layer = GetNode()->Parent();
    engine::Node* root = layer ? layer->Parent() : nullptr;
    if (root) layerManager = root->GetComponent<TarvikAdvCharacterLayersManager>();
    InitializeColorableList();
}

void AdvCharacterStand::InitializeColorableList() {
    using Finder = TarvikAdvCharacterFaceChanger;
    // Cleared first so that collecting again does not list an image twice.
    colorableImageList.clear();
    engine::Node* node = GetNode();
    if (engine::Node* body = Finder::FindDescendant(node, "Chr"))
        if (auto* image = body->GetComponent<engine::Image>())
            colorableImageList.emplace_back(image);
    if (engine::Node* eye = Finder::FindDescendant(node, "Eye"))
        for (std::size_t i = 0; i < eye->ChildCount(); ++i)
            if (auto* image = eye->GetChild(i)->GetComponent<engine::Image>())
                colorableImageList.emplace_back(image);
    if (engine::Node* mouth = Finder::FindDescendant(node, "Mouth"))
        for (std::size_t i = 0; i < mouth->ChildCount(); ++i) {
            // Mouth images sit one level deeper than eye images: the first child of each variant
            // is coloured, and a variant without children is skipped.
            engine::Node* variant = mouth->GetChild(i);
            if (variant->ChildCount() == 0) continue;
            if (auto* image = variant->GetChild(0)->GetComponent<engine::Image>())
                colorableImageList.emplace_back(image);
        }
}

void AdvCharacterStand::Initialize() {
    for (auto& ref : colorableImageList)
        if (engine::Image* image = ref.Get()) {
            engine::Color c = image->GetColor();
            image->SetColor({notTalkColor.r, notTalkColor.g, notTalkColor.b, c.a});
        }
}

bool AdvCharacterStand::IsVisible() const {
    return GetNode() && GetNode()->ActiveSelf();
}

const std::string& AdvCharacterStand::CharacterName() const {
    return GetNode()->Name();
}

void AdvCharacterStand::TalkingAnimation(bool isTalking, bool keepLayerPlace, int layerIndex) {
    if (!IsActiveAndEnabled()) return;  // a hidden character is left as it is
    talking_ = isTalking;
    // A speaker kept in place goes through SetZOrder like a listener, so layerIndex matters for
    // both.
    if (isTalking && !keepLayerPlace) {
        if (engine::Node* layer = GetNode()->Parent()) layer->SetAsLastSibling();
    } else {
        SetZOrder(layerIndex);
    }
    const engine::Color target = isTalking ? isTalkingColor : notTalkColor;
    for (auto& ref : colorableImageList) {
        engine::Image* image = ref.Get();
        if (!image) continue;
        // The tween may outlive the image, so both callbacks hold a Ref and test it before use.
        engine::Ref<engine::Image> keep(image);
        engine::Tweens::ColorTo(
            image, [keep] { return keep ? keep->GetColor() : engine::Color::White(); },
            [keep](engine::Color c) {
                if (keep) keep->SetColor(c);
            },
            target, kTalkingSeconds)
            ->SetEase(engine::Ease::OutSine);
    }
}

void AdvCharacterStand::SetZOrder(int zOrder) {
    engine::Node* layer = GetNode()->Parent();
    if (!layer || !layer->Parent()) return;
    const int last = static_cast<int>(layer->Parent()->ChildCount()) - 1;
    // Clamped to the existing siblings: with four layers last is 3, so 7 becomes 3 and -2 becomes
    // 0.
    layer->SetSiblingIndex(zOrder < 0 ? 0 : zOrder > last ? last : zOrder);
}

void AdvCharacterStand::ChangeFace(int eyes, int mouth) {
    // The ids are stored even without a face changer, so EyeId and MouthId report the last
    // request.
    eyeId_ = eyes;
    mouthId_ = mouth;
    if (faceChanger) faceChanger->ChangeFace(eyes, mouth);
}

}  // namespace Vornex::Scenario
