/*
 * Refreshes stamina before passing on the user level, and settles an error only when its result
 * code equals the one given, leaving others untouched.
 */
#include "game/api/ClientSteps.h"

#include "game/bridges/OfferwallHelper.h"
#include "game/data/local/LocalLastApiRepository.h"
#include "game/data/user/UserBasicInfoRepository.h"

namespace Tarvik {

void ClientSteps::RefreshStaminaAndLevel() {
    UserBasicInfoRepository::UpdateStamina();
    OfferwallHelper::SetUserLevel();
}

bool ClientSteps::SettleSilently(const TarvikException& error, ResultCodeType code) {
    if (error.ResultCode() != code) return false;
    LocalLastApiRepository::SetSucessFlag();
    return true;
}

}  // namespace Tarvik
