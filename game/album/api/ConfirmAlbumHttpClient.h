// The album entries the player has looked at, of one album type.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/api/ClientSteps.h"
#include "game/api/TarvikHttpClient.h"

namespace Tarvik {

// Sends one album type with a list of entry ids, so entries of different types need separate
// requests.
class ConfirmAlbumHttpClient : public TarvikHttpClient {
public:
    ConfirmAlbumHttpClient() = default;
    // Inside the initializers the bare names mean the parameters, so the caller's vector is moved
    // into the member.
    ConfirmAlbumHttpClient(std::int32_t albumType, std::vector<std::int64_t> albumId)
        : albumType(albumType), albumId(std::move(albumId)) {}
    std::string ApiName() const override { return "ConfirmAlbum"; }

protected:
    engine::JsonDict RequestData() const override {
        return {{"AlbumType", albumType}, {"AlbumId", ClientSteps::Array(albumId)}};
    }
    // Both album tables are named whichever type was sent.
    std::vector<std::string> ReplyKeys() const override {
        return {"userCharacterAlbum", "userEnemyAlbum"};
    }

private:
    std::int32_t albumType = 0;
    std::vector<std::int64_t> albumId;
};

}  // namespace Tarvik
