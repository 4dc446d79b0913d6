// Home's badges, campaign marks and the message of what the player's rank has released.
#include "game/home/HomePresenter.h"

#include <string>

#include "framework/time/ServerTime.h"
#include "game/data/local/LocalDeviceRepositories.h"
#include "game/data/local/LocalUserRepository.h"
#include "game/data/master/MasterCampaignRepository.h"
#include "game/data/master/MasterItemShopRepository.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/data/user/UserCharacterRepository.h"
#include "game/data/user/UserPresentBoxRepository.h"

namespace Tarvik {

namespace {

void ShowIf(const engine::Ref<engine::Node>& node, bool active) {
    if (engine::Node* n = node.Get()) n->SetActive(active);
}

}  // namespace

void HomePresenter::SetBadges() {
    auto user = UserBasicInfoRepository::GetCurrentUser();
    bool cafeDone = false;
    // With a place id of 0 the end time is not looked at and the badge stays off. Otherwise it
    // shows once the end is reached: an end 5 seconds ahead of the server's clock gives positive
    // ticks and hides it, an end equal to the clock gives 0 and shows it.
    if (user && user->SalesPlaceId() != 0)
        cafeDone = user->SalesEndTime().TicksSince(Vornex::ServerTime::Now()) <= 0;
    ShowIf(cafeButch, cafeDone);
    ShowIf(newsButch, LocalUserNoticeRepository::HasNewBatch());
    ShowIf(storageButch, UserStorageRepository::HasNewBatch());
    // An empty present table leaves the badge as the layout has it.
    if (UserPresentBoxRepository::IsNotEmpty())
        ShowIf(presentBoxButch, UserPresentBoxRepository::HasNewBatch());
    ShowIf(questStaminaCampaign, MasterCampaignRepository::EnableDHarfStamina());
    ShowIf(questExperienceCampaign, MasterCampaignRepository::EnableDoubleExp());
}

std::string HomePresenter::ReleasedMessage() {
    auto user = UserBasicInfoRepository::GetCurrentUser();
    // Without a user there is no rank to ask about, so the message is empty and ReleasedPopup does
    // nothing.
    if (!user) return {};
    std::string text;
    if (LocalUserRepository::IsChangeNumberOfPartyByUserRank())
        text += std::string(kPartyAddedLine) + "\n";
    if (MasterItemShopRepository::FindAddedRankupItem(user->Rank())) {
        // The first line already ends in a newline, so with both lines present two blank lines
        // stand between them; a shop line alone starts the text.
        if (!text.empty()) text += "\n\n";
        text += std::string(kRankShopAddedLine) + "\n";
    }
    return text;
}

}  // namespace Tarvik
