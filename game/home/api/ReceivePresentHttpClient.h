// Presents received by id; the caller also reads result.notReceivePresentList.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/api/ClientSteps.h"
#include "game/api/TarvikHttpClient.h"

namespace Tarvik {

// Sends a list of present ids to ReceivePresent and names the five reply keys it expects. Once the
// reply is applied it refreshes stamina and level, and a NotFindPresent error gets its own quiet
// handling.
class ReceivePresentHttpClient : public TarvikHttpClient {
public:
    ReceivePresentHttpClient() = default;
    explicit ReceivePresentHttpClient(std::vector<std::int64_t> presentIds)
        : presentIds(std::move(presentIds)) {}
    std::string ApiName() const override { return "ReceivePresent"; }

protected:
    engine::JsonDict RequestData() const override {
        // A default-built client sends an empty array here.
        return {{"PresentIds", ClientSteps::Array(presentIds)}};
    }
    std::vector<std::string> ReplyKeys() const override {
        return {"userBasicInfo", "userItem", "userStorage", "userCharacterAlbum", "userPresentBox"};
    }
    void OnReplyApplied(const HttpResponse&) override { ClientSteps::RefreshStaminaAndLevel(); }
    // An error that SettleSilently does not settle goes on to the base handler; without that call
    // it would end here unseen.
    void OnTarvikException(const TarvikException& error) override {
        // Gone already: the caller decides what the player sees.
        if (!ClientSteps::SettleSilently(error, ResultCodeType::NotFindPresent))
            TarvikHttpClient::OnTarvikException(error);
    }

private:
    std::vector<std::int64_t> presentIds;
};

}  // namespace Tarvik
