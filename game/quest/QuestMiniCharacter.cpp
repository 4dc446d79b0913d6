#include "game/quest/QuestMiniCharacter.h"

#include <string>

#include "engine/ui/Image.h"
#include "framework/ext/ExSceneNode.h"
#include "game/data/master/MasterCharacterRepository.h"
#include "game/shell/ui/skeleton/SkeletonGraphicPlayer.h"

namespace Tarvik {

bool QuestMiniCharacter::Show(std::int64_t characterId, SkeletonGraphicPlayer* figure,
                              engine::Image* icon) {
    auto master = MasterCharacterRepository::FindById(characterId);
    auto data =
        master && figure ? master->LoadSkeletonDataAsset(AssetBundleCategoryType::Quest) : nullptr;
    const bool drawn = data != nullptr;
    // Shown first: the player finds its graphic when its node first wakes.
    Vornex::ExSceneNode::SafeSetActive(figure ? figure->GetNode() : nullptr, drawn);
    if (drawn) figure->Initialize(data);
    // A character the master tables do not hold has neither: nothing stands there.
    if (icon) {
        const bool placeholder = !drawn && master;
        if (placeholder) icon->SetSprite("Icon/chara_" + std::to_string(characterId));
        Vornex::ExSceneNode::SafeSetActive(icon->GetNode(), placeholder);
    }
    return drawn;
}

}  // namespace Tarvik
