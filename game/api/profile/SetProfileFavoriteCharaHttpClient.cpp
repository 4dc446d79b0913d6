/*
 * Sends the favourite character's id, then refreshes stamina and level and reports the choice.
 */
#include "game/api/profile/SetProfileFavoriteCharaHttpClient.h"

#include "game/api/ClientSteps.h"
#include "game/bridges/OfferwallUtility.h"

namespace Tarvik {

engine::JsonDict SetProfileFavoriteCharaHttpClient::RequestData() const {
    return {{"FavoriteCharaId", favoriteCharaId}};
}

void SetProfileFavoriteCharaHttpClient::OnReplyApplied(const HttpResponse&) {
    ClientSteps::RefreshStaminaAndLevel();
    // Reports the id this client sent, not one read from the reply.
    OfferwallUtility::SetFavoriteCharacterEvent(favoriteCharaId);
}

}  // namespace Tarvik
