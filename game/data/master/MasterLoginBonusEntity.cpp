/*
 * Turns a login bonus row's id into an asset name, 3 into loginbonus_03, and loads its background
 * texture through MasterAssets.
 */
#include "game/data/master/MasterLoginBonusEntity.h"

#include "engine/render/Texture2D.h"
#include "game/data/master/MasterAssets.h"

namespace Tarvik {

std::shared_ptr<engine::Texture2D> MasterLoginBonusEntity::LoadBackgroundSprite() const {
    return MasterAssets::Load<engine::Texture2D>("loginbonus_" + MasterAssets::Padded(id, 2),
                                                 std::string());
}

}  // namespace Tarvik
