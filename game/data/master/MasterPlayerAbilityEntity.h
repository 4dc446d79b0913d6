// A row of the master player abilities: one café ability, its id a PlayerAbilityType value.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Texture2D.h"
#include "game/data/master/MasterColumns.h"
#include "game/data/master/MasterItemEntity.h"
#include "game/data/master/MasterRowDeclarations.h"

#define TARVIK_MASTER_PLAYER_ABILITY_COLUMNS(COL, DATE)   \
    COL(std::optional<std::string>, name, Name)           \
    COL(std::int64_t, experienceTypeId, ExperienceTypeId) \
    COL(std::optional<std::string>, comment, Comment)     \
    COL(std::int32_t, levelCap, LevelCap)                 \
    COL(std::int64_t, requiredItemId, RequiredItemId)     \
    COL(std::int32_t, requiredItemQuantity, RequiredItemQuantity)

namespace Tarvik {

class MasterPlayerAbilityEntity final : public Vornex::EntityBase<MasterPlayerAbilityEntity> {
    TARVIK_MASTER_ROW(MasterPlayerAbilityEntity, TARVIK_MASTER_PLAYER_ABILITY_COLUMNS, true)

    // The built-in picture "data/05_Cafe/Texture/player_ability_{id:D2}".
    std::string SpritePath() const;
    std::shared_ptr<engine::Texture2D> LoadSprite() const;
    std::shared_ptr<MasterItemEntity> RequiredReleasedMasterItem() const;
    // The item and quantity that strengthen the ability from the player's level; null or
    // empty text without a player row or an effectiveness row of that level.
    std::shared_ptr<MasterItemEntity> RequiredStrengthMasterItem(
        const UserPlayerAbilityEntity* userPlayerAbility) const;
    std::string RequiredStrengthQuantityToString(
        const UserPlayerAbilityEntity* userPlayerAbility) const;
};

}  // namespace Tarvik
