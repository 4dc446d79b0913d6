// Client of SetProfileFavoriteChara: the player's favourite character.
#pragma once

#include "game/api/TarvikHttpClient.h"

namespace Tarvik {

// Carries one character id from the constructor to both the request and the event reported after
// the reply. The reply brings back userBasicInfo alone.
class SetProfileFavoriteCharaHttpClient : public TarvikHttpClient {
public:
    SetProfileFavoriteCharaHttpClient() = default;  // for the replay
    explicit SetProfileFavoriteCharaHttpClient(std::int64_t favoriteCharaId)
        : favoriteCharaId(favoriteCharaId) {}
    std::string ApiName() const override { return "SetProfileFavoriteChara"; }

protected:
    engine::JsonDict RequestData() const override;
    std::vector<std::string> ReplyKeys() const override { return {"userBasicInfo"}; }
    void OnReplyApplied(const HttpResponse& reply) override;

private:
    // A default-built client sends this 0 as a number, not null.
    std::int64_t favoriteCharaId = 0;
};

}  // namespace Tarvik
