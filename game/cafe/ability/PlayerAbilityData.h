// One café ability as its page shows it: the master row, the player's level of it (1 until
// first raised), the cost of the next level and whether the player can pay it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/Texture2D.h"
#include "game/data/master/MasterItemEntity.h"
#include "game/data/master/MasterPlayerAbilityEffectivenessEntity.h"
#include "game/data/master/MasterPlayerAbilityEntity.h"
#include "game/data/user/UserCharacterEntity.h"

namespace Tarvik {

class PlayerAbilityData {
public:
    explicit PlayerAbilityData(std::shared_ptr<MasterPlayerAbilityEntity> masterPlayerAbility);

    // The player's row, cached once found; an absent row is looked up again on each read.
    std::shared_ptr<UserPlayerAbilityEntity> GetUserPlayerAbility() const;
    std::int64_t GetMasterPlayerAbilityId() const;
    std::string GetPlayerAbilityName() const;
    std::string GetPlayerAbilitySpritePath() const;
    std::shared_ptr<engine::Texture2D> GetPlayerAbilitySprite() const;
    // A row of the player at or past the cap; false without a row.
    bool IsMaxLevel() const;
    std::int32_t Level() const;
    std::shared_ptr<MasterPlayerAbilityEffectivenessEntity>
    GetRequiredStrengthMasterPlayerAbilityEffectiveness() const;
    std::shared_ptr<MasterItemEntity> GetRequiredStrengthMasterItem() const;
    std::string GetRequiredStrengthItemName() const;
    std::shared_ptr<engine::Texture2D> GetRequiredItemSprite() const;
    std::int32_t GetRequiredItemQuantity() const;
    std::string GetRequiredItemQuantityToString() const;
    std::string GetUserPlayerAbilityLevelToString() const;
    // The player holds the cost item in at least the cost's quantity.
    bool EnoughStrengthItemQuantity() const;
    std::string Comment() const;

private:
    std::shared_ptr<MasterPlayerAbilityEntity> master_;
    mutable std::shared_ptr<UserPlayerAbilityEntity> user_;
};

}  // namespace Tarvik
