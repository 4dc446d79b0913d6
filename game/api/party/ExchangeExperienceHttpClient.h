// Storage entries converted into experience.
#pragma once

#include <string>
#include <vector>

#include "game/unit/api/StorageHttpClient.h"

namespace Tarvik {

// Names the ExchangeExperience call and the three tables taken from its reply; constructors and
// the rest of the request are inherited from StorageHttpClient.
class ExchangeExperienceHttpClient : public StorageHttpClient {
public:
    using StorageHttpClient::StorageHttpClient;
    std::string ApiName() const override { return "ExchangeExperience"; }

protected:
    std::vector<std::string> ReplyKeys() const override {
        return {"userBasicInfo", "userItem", "userPresentBox"};
    }
};

}  // namespace Tarvik
