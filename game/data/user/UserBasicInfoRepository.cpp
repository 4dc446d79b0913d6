/*
 * Answers questions about the player's account from the row that GetCurrentUser picks, looked up
 * again on each call.
 */
#include "game/data/user/UserBasicInfoRepository.h"

#include "game/data/user/StaminaManager.h"

namespace Tarvik {

UserBasicInfoRepository::EntityPtr UserBasicInfoRepository::GetCurrentUser() {
    auto& rows = EntityList();
    // Walking backwards returns the later row when two are enabled; disabled rows at the end are
    // passed over.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        if ((*it)->Enable()) return *it;
    return nullptr;
}

std::string UserBasicInfoRepository::CustomerIdToString() {
    auto user = GetCurrentUser();
    return "ID:" + (user ? user->CustomerId().value_or("") : std::string());
}

void UserBasicInfoRepository::UpdateStamina() {
    auto user = GetCurrentUser();
    if (!user) return;
    StaminaManager::UseStamina(user->Stamina(), user->LastRecoveredTime());
    StaminaManager::UpdateStamina(user->Stamina());
}

}  // namespace Tarvik
