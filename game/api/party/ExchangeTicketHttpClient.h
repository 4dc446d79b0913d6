// Storage entries converted into tickets.
#pragma once

#include <string>
#include <vector>

#include "game/unit/api/StorageHttpClient.h"

namespace Tarvik {

// Differs from ExchangeExperienceHttpClient only in the API name: the inherited constructors and
// the three reply tables, in the same order, are alike.
class ExchangeTicketHttpClient : public StorageHttpClient {
public:
    using StorageHttpClient::StorageHttpClient;
    std::string ApiName() const override { return "ExchangeTicket"; }

protected:
    std::vector<std::string> ReplyKeys() const override {
        return {"userBasicInfo", "userItem", "userPresentBox"};
    }
};

}  // namespace Tarvik
