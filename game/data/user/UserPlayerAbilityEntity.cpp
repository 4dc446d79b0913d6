/*
 * Links a player ability to its master row and works out the stamina recovery time from the
 * ability's level.
 */
#include "game/data/user/UserPlayerAbilityEntity.h"

#include "game/data/master/MasterPlayerAbilityEffectivenessRepository.h"
#include "game/data/master/MasterPlayerAbilityRepository.h"
#include "game/data/user/UserPlayerAbilityRepository.h"
#include "game/shell/enums/PlayerAbilityType.h"

namespace Tarvik {

std::shared_ptr<MasterPlayerAbilityEntity> UserPlayerAbilityEntity::MasterPlayerAbility() const {
    return MasterPlayerAbilityRepository::FindById(masterPlayerAbilityId);
}

bool UserPlayerAbilityEntity::IsMaxLevel() const {
    auto master = MasterPlayerAbility();
    return master && level >= master->LevelCap();
}

// Two lookups in order: the player's row gives the level, then ability and level together pick the
// effectiveness row. If either is missing, the result is 60. Integer division drops the rest, so a
// value of 45500 gives 45.
std::int32_t UserPlayerAbilityRepository::RestRecoverTime() {
    constexpr auto kAbility =
        static_cast<std::int64_t>(PlayerAbilityType::IncreaseStaminaRecoverySpeed);
    auto user = FindByMasterPlayerAbilityId(kAbility);
    if (!user) return 60;
    auto row = MasterPlayerAbilityEffectivenessRepository::FindByPlayerAbilityIdAndLevel(
        kAbility, user->Level());
    if (!row) return 60;
    return row->Value() / 1000;  // milliseconds, truncated to seconds
}

}  // namespace Tarvik
