/*
 * Builds a row of icon frames by cloning a template, then repaints the same clones whenever a
 * party kind is asked for. Start and SetIcons both build the row if it is empty, so either may run
 * first. SetIcons takes the character ids from ArenaHomeParty and matches them to the frames by
 * index.
 */
#include "game/arena/ArenaHomeDeckController.h"

#include <string>

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "game/arena/ArenaHomeParty.h"
#include "game/data/user/UserPartyArenaRepository.h"

namespace Tarvik {

void ArenaHomeDeckController::Start() {
    if (iconObjList.empty()) MakeIcons();
}

void ArenaHomeDeckController::MakeIcons() {
    if (!iconTemplate) SetFieldsFromSceneNodes();
    const engine::Node* made = iconTemplate.Get();
    if (!made) return;
    for (int i = 0; i < Columns; ++i) {
        engine::Node* icon = engine::Instantiate(made, nullptr);
        icon->SetPosition({0, 0, 0});
        icon->SetRotation(engine::Quaternion::Identity());
        icon->SetParent(GetNode(), true);
        icon->SetLocalScale(engine::Vector3::One());
        // Set after the parenting, so the offsets are in the row's own space: x = 0, 84, 168, 252
        // and 336.
        icon->SetLocalPosition({static_cast<float>(i) * kPitch, 0, 0});
        icon->SetActive(true);
        iconObjList.emplace_back(icon);
    }
}

void ArenaHomeDeckController::SetIcons(int type) {
    if (iconObjList.empty()) MakeIcons();
    userPartyArenaData = ArenaHomeParty::PartyOfToggle(type);
    const std::vector<std::int64_t> ids = ArenaHomeParty::CharacterIds(userPartyArenaData.get());
    for (std::size_t i = 0; i < iconObjList.size(); ++i) {
        engine::Node* icon = iconObjList[i].Get();
        if (!icon) continue;
        // Without a party the id list is empty, so each frame falls to 0 and its character picture
        // is hidden instead of staying from the last party.
        const std::int64_t id = i < ids.size() ? ids[i] : 0;
        for (engine::Node* node : icon->Descendants(true))
            if (node->Name() == "character_icon") {
                node->SetActive(id != 0);
                if (auto* image = node->GetComponent<engine::Image>(); image && id != 0)
                    image->SetSprite("Icon/chara_" + std::to_string(id));
            }
    }
}

}  // namespace Tarvik
