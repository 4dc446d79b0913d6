#include "game/data/master/MasterPlayerAbilityEntity.h"

#include "engine/render/Texture2D.h"
#include "game/data/master/MasterAssets.h"
#include "game/data/master/MasterItemRepository.h"
#include "game/data/master/MasterPlayerAbilityEffectivenessRepository.h"
#include "game/data/master/MasterPlayerAbilityRepository.h"
#include "game/data/user/UserCharacterRepository.h"

namespace Tarvik {

std::string MasterPlayerAbilityEntity::SpritePath() const {
    return "data/05_Cafe/Texture/player_ability_" + MasterAssets::Padded(id, 2);
}

std::shared_ptr<engine::Texture2D> MasterPlayerAbilityEntity::LoadSprite() const {
    return MasterAssets::LoadBuiltIn<engine::Texture2D>(SpritePath());
}

std::shared_ptr<MasterItemEntity> MasterPlayerAbilityEntity::RequiredReleasedMasterItem() const {
    return MasterItemRepository::FindById(requiredItemId);
}

std::shared_ptr<MasterItemEntity> MasterPlayerAbilityEntity::RequiredStrengthMasterItem(
    const UserPlayerAbilityEntity* userPlayerAbility) const {
    if (!userPlayerAbility) return nullptr;
    auto level = MasterPlayerAbilityEffectivenessRepository::FindByPlayerAbilityIdAndLevel(
        id, userPlayerAbility->Level());
    return level ? MasterItemRepository::FindById(level->ItemId()) : nullptr;
}

std::string MasterPlayerAbilityEntity::RequiredStrengthQuantityToString(
    const UserPlayerAbilityEntity* userPlayerAbility) const {
    if (!userPlayerAbility) return {};
    auto level = MasterPlayerAbilityEffectivenessRepository::FindByPlayerAbilityIdAndLevel(
        id, userPlayerAbility->Level());
    return level ? "×" + std::to_string(level->RequiredItemQuantity()) : std::string();
}

std::shared_ptr<MasterItemEntity> MasterPlayerAbilityEffectivenessEntity::MasterItem() const {
    return MasterItemRepository::FindById(itemId);
}

MasterPlayerAbilityEffectivenessRepository::EntityPtr
MasterPlayerAbilityEffectivenessRepository::FindByPlayerAbilityIdAndLevel(
    std::int64_t playerAbilityId, std::int32_t currenLevel) {
    return FindBy([=](const MasterPlayerAbilityEffectivenessEntity& row) {
        return row.PlayerAbilityId() == playerAbilityId && row.Level() == currenLevel;
    });
}

}  // namespace Tarvik
