#include "game/data/master/MasterPlayerAbilityRepository.h"

#include "game/data/master/MasterPlayerAbilityEffectivenessRepository.h"
#include "game/data/user/UserCharacterRepository.h"

namespace Tarvik {

std::int32_t MasterPlayerAbilityRepository::GetPlayerLevel(PlayerAbilityType playerAbilityType) {
    auto user = UserPlayerAbilityRepository::FindByMasterPlayerAbilityId(
        static_cast<std::int64_t>(playerAbilityType));
    return user ? user->Level() : 1;
}

std::shared_ptr<MasterPlayerAbilityEffectivenessEntity>
MasterPlayerAbilityRepository::GetCurrentEffectiveness(PlayerAbilityType playerAbilityType) {
    return MasterPlayerAbilityEffectivenessRepository::FindByPlayerAbilityIdAndLevel(
        static_cast<std::int64_t>(playerAbilityType), GetPlayerLevel(playerAbilityType));
}

std::int32_t MasterPlayerAbilityRepository::GetAbilityParameter(
    PlayerAbilityType playerAbilityType) {
    auto row = GetCurrentEffectiveness(playerAbilityType);
    return row ? row->Value() : 0;
}

}  // namespace Tarvik
