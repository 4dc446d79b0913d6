/*
 * Gives the stage a character node, by copying a loaded template or by assembling kit sprites.
 * Instantiate chooses by the pointer it is given, so a caller loads the template first and passes
 * the result on, null included. Either way the root is named by TemplateName, so a search by name
 * need not know which was used.
 */
#include "framework/scenario/AdvStoryCharacter.h"

#include <cstdio>

#include "engine/assets/LayoutAsset.h"
#include "engine/assets/SpriteLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/assets/AssetBundleRepository.h"

namespace Vornex::Scenario {

namespace {

// Body sprites repeat after this many ids: 7 gives stand_body_1, 12 gives stand_body_0.
constexpr int kPalettes = 6;

engine::Node* Part(const std::string& name, engine::Node* parent, engine::Vector2 at,
                   engine::Vector2 size, const std::string& sprite) {
    engine::Node* node = engine::Node::Create(name);
    auto* rect = node->AddComponent<engine::RectTransform>();
    node->SetParent(parent, false);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(at);
    // With an empty sprite the node gets no Image and is only a container, as Eye and Mouth are.
    if (!sprite.empty()) {
        auto* image = node->AddComponent<engine::Image>();
        image->SetSprite(sprite);
        image->SetRaycastTarget(false);
    }
    return node;
}

}  // namespace

std::string AdvStoryCharacter::TemplateName(std::int64_t characterId) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "chr_story_%06lld", static_cast<long long>(characterId));
    return buffer;
}

std::string AdvStoryCharacter::BodySprite(std::int64_t characterId) {
    // Caught before the modulo, which would turn an id such as -1 into the suffix -1.
    if (characterId < 1) return std::string(engine::SpriteLibrary::kMissingSprite);
    return "Kit/stand_body_" + std::to_string(characterId % kPalettes);
}

engine::Node* AdvStoryCharacter::Create(std::int64_t characterId, engine::Node* parent) {
    engine::Node* root = Part(TemplateName(characterId), parent, {0, 0}, {kWidth, kHeight}, "");
    Part("Chr", root, {0, 0}, {kWidth, kHeight}, BodySprite(characterId));
    // The parts sit on the body's head (its centre 150 px below the top).
    engine::Node* eye = Part("Eye", root, {0, kHeight / 2 - 150}, {160, 48}, "");
    // With kHeight 560 the mouth lands at y 65 and the eyes at y 130.
    engine::Node* mouth = Part("Mouth", root, {0, kHeight / 2 - 215}, {64, 40}, "");
    for (int v = 1; v <= 3; ++v) {
        engine::Node* e =
            Part(std::to_string(v), eye, {0, 0}, {160, 48}, "Kit/stand_eye_" + std::to_string(v));
        e->SetActive(v == 1);
        // A mouth variant is an empty node with its picture in a child, while an eye variant
        // carries the picture itself.
        engine::Node* m = Part(std::to_string(v), mouth, {0, 0}, {64, 40}, "");
        Part("Image", m, {0, 0}, {64, 40}, "Kit/stand_mouth_" + std::to_string(v));
        m->SetActive(v == 1);
    }
    return root;
}

std::shared_ptr<engine::LayoutAsset> AdvStoryCharacter::LoadTemplate(
    const std::string& templateName, const std::string& category) {
    return AssetBundleRepository::GetAssetWithMD5<engine::LayoutAsset>(templateName, category);
}

engine::Node* AdvStoryCharacter::Instantiate(std::int64_t characterId, engine::Node* parent,
                                             const engine::LayoutAsset* storyTemplate) {
    if (!storyTemplate) return Create(characterId, parent);
    engine::Node* node = storyTemplate->Instantiate(parent);
    node->SetName(TemplateName(characterId));
    return node;
}

}  // namespace Vornex::Scenario
