#include "game/api/profile/SetProfileFavoriteCharaHttpClient.h"

#include "game/api/session/AccountHooks.h"
#include "game/bridges/OfferwallUtility.h"

namespace Tarvik {

engine::JsonDict SetProfileFavoriteCharaHttpClient::RequestData() const {
    return {{"FavoriteCharaId", favoriteCharaId}};
}

void SetProfileFavoriteCharaHttpClient::OnReplyApplied(const HttpResponse&) {
    AccountHooks::StaminaAndLevel();
    OfferwallUtility::SetFavoriteCharacterEvent(favoriteCharaId);
}

}  // namespace Tarvik
