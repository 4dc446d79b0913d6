/*
 * Loads the picture of a help page by its file name; a row without a name passes empty text to the
 * loader.
 */
#include "game/data/master/MasterGameExplanationEntity.h"

#include "engine/render/Texture2D.h"
#include "game/data/master/MasterAssets.h"

namespace Tarvik {

std::shared_ptr<engine::Texture2D> MasterGameExplanationEntity::LoadHelpSprite() const {
    return MasterAssets::Load<engine::Texture2D>(fileName.value_or(""),
                                                 AssetBundleCategoryType::Help);
}

}  // namespace Tarvik
