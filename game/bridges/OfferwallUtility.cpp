#include "game/bridges/OfferwallUtility.h"

#include "game/bridges/OfferwallHelper.h"
#include "game/data/master/MasterCharacterRepository.h"
#include "game/data/master/MasterItemRepository.h"
#include "game/data/user/UserBasicInfoRepository.h"

namespace Tarvik {

void OfferwallUtility::SetTotalLoginEvent() {
    auto user = UserBasicInfoRepository::GetCurrentUser();
    if (!user) return;
    OfferwallHelper::SetTrackEvent(CustomEventType::UserInformation,
                                   CustomEventName::UserInfoTotalLoginCount, "",
                                   user->TotalLogin());
}

void OfferwallUtility::SetSymbolEvent(std::int64_t symbol) {
    auto item = MasterItemRepository::FindById(symbol);
    if (!item) return;
    OfferwallHelper::SetTrackEvent(CustomEventType::UserInformation,
                                   CustomEventName::UserInfoSymbolName, item->Name(), 0);
}

void OfferwallUtility::SetFavoriteCharacterEvent(std::int64_t favoriteCharaId) {
    auto character = MasterCharacterRepository::FindById(favoriteCharaId);
    if (!character) return;
    OfferwallHelper::SetTrackEvent(CustomEventType::UserInformation,
                                   CustomEventName::UserInfoFavoriteCharacterChangeCount,
                                   character->GetWeaponName(), 0);
}

}  // namespace Tarvik
