// Storage entries converted into tickets.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/api/ClientSteps.h"
#include "game/api/TarvikHttpClient.h"

namespace Tarvik {

class ExchangeTicketHttpClient : public TarvikHttpClient {
public:
    ExchangeTicketHttpClient() = default;
    explicit ExchangeTicketHttpClient(std::vector<std::int64_t> userStorageId)
        : userStorageId(std::move(userStorageId)) {}
    std::string ApiName() const override { return "ExchangeTicket"; }

protected:
    engine::JsonDict RequestData() const override {
        return {{"UserStorageId", ClientSteps::Array(userStorageId)}};
    }
    std::vector<std::string> ReplyKeys() const override {
        return {"userBasicInfo", "userItem", "userPresentBox"};
    }
    std::vector<std::string> DeletionKeys() const override { return {"userStorage"}; }
    void OnReplyApplied(const HttpResponse&) override { ClientSteps::RefreshStaminaAndLevel(); }
    void OnTarvikException(const TarvikException& error) override {
        // Already used elsewhere: the caller repairs and explains; no dialog here.
        if (!ClientSteps::SettleSilently(error, ResultCodeType::CharacterNotExist))
            TarvikHttpClient::OnTarvikException(error);
    }

private:
    std::vector<std::int64_t> userStorageId;
};

}  // namespace Tarvik
