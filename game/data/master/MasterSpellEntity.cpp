#include "game/data/master/MasterSpellEntity.h"

#include "game/data/master/MasterAssets.h"

namespace Tarvik {

std::shared_ptr<engine::Texture2D> MasterSpellEntity::LoadBattleIconSprite() const {
    return MasterAssets::Load<engine::Texture2D>(BattleIconAssetName(), std::string());
}
std::shared_ptr<engine::Texture2D> MasterSpellEntity::LoadIconSprite() const {
    return MasterAssets::Load<engine::Texture2D>(IconAssetName(), std::string());
}
std::shared_ptr<engine::Texture2D> MasterSpellEntity::LoadEffectIconSprite() const {
    return MasterAssets::Load<engine::Texture2D>(EffectIconAssetName(), std::string());
}
std::shared_ptr<engine::LayoutAsset> MasterSpellEntity::LoadBattleEffectTemplate() const {
    return MasterAssets::Load<engine::LayoutAsset>(BattleEffectAssetName(), std::string());
}
std::shared_ptr<engine::LayoutAsset> MasterSpellEntity::LoadSpritBattleEffectTemplate(
    bool before) const {
    return MasterAssets::Load<engine::LayoutAsset>(SplitBattleEffectAssetName(before),
                                                   std::string());
}

}  // namespace Tarvik
