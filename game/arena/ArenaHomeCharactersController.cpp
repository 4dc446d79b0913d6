/*
 * Builds the row of party figures on the arena home from one template node. Initialize clears the
 * old row, clones the template once per slot, places each clone for the player's or the rival's
 * side and hides slots without a character. ShowCharacter then sets the picture and, where
 * skeleton data exists, starts the move animation. partyCharacterIds must be set before
 * Initialize, which reads it once.
 */
#include "game/arena/ArenaHomeCharactersController.h"

#include <string>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "game/shell/ui/skeleton/SkeletonPlayer.h"

namespace Tarvik {

// The name appears as both folder and file prefix: id 101 gives
// AssetBundle/Characters/game/material/chr_unit_101/chr_unit_101_SkeletonData.
std::string ArenaHomeCharactersController::SkeletonDataPath(std::int64_t characterId) {
    const std::string name = "chr_unit_" + std::to_string(characterId);
    return "AssetBundle/Characters/game/material/" + name + "/" + name + "_SkeletonData";
}

void ArenaHomeCharactersController::Initialize(ArenaHomePresenter*, bool isPlayer) {
    if (!playerTemplate) SetFieldsFromSceneNodes();
    // A reference may already be empty, so each is tested before its node is destroyed.
    for (auto& figure : figures)
        if (figure) engine::Destroy(figure.Get());
    figures.clear();
    const engine::Node* made = playerTemplate.Get();
    // Without a template the row stays empty, the old figures being gone already.
    if (!made) return;
    for (int i = 0; i < NumberOfPartyCharacters; ++i) {
        engine::Node* figure = engine::Instantiate(made, nullptr);
        figure->SetPosition({0, 0, 0});
        figure->SetRotation(engine::Quaternion::Identity());
        figure->SetParent(GetNode(), true);
        figure->SetLocalScale(engine::Vector3::One());
        // Slots are 80 apart: x runs from 0 to 320, giving the player 100 to 420 and the rival
        // -420 to -100, where the -1 scale mirrors the figure.
        const float x = static_cast<float>(i) * kPitch;
        if (isPlayer) {
            figure->SetLocalPosition({x + 100, -150, 0});
        } else {
            figure->SetLocalPosition({x - 420, -150, 0});
            figure->SetLocalScale({-1, 1, 1});
        }
        // Hidden figures are stored too, so the index in figures equals the slot.
        figures.emplace_back(figure);
        // A short party leaves the later slots empty: nothing is read past its end.
        const auto slot = static_cast<std::size_t>(i);
        const std::int64_t id = slot < partyCharacterIds.size() ? partyCharacterIds[slot] : 0;
        figure->SetActive(id != 0);
        if (id != 0) ShowCharacter(*figure, id);
    }
}

void ArenaHomeCharactersController::ShowCharacter(engine::Node& figure, std::int64_t characterId) {
    // The figure's picture stands in for a rig the app does not carry.
    for (engine::Node* node : figure.Descendants(true))
        if (node->Name() == "figure_image")
            if (auto* image = node->GetComponent<engine::Image>())
                image->SetSprite("Icon/chara_" + std::to_string(characterId));
    auto* player = figure.GetComponent<SkeletonPlayer>();
    if (!player) return;
    const std::string path = SkeletonDataPath(characterId);
    // Without skeleton data the figure keeps just its picture, and the player is not initialized.
    if (!engine::Resources::Load<engine::TextAsset>(path)) return;
    player->Initialize(path);
    // The animation starts only if Initialize left the player with a control.
    if (player->Control()) player->SetAnimation("move", true);
}

}  // namespace Tarvik
