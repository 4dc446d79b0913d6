// Characters taken out of storage into use.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/api/ClientSteps.h"
#include "game/api/TarvikHttpClient.h"

namespace Tarvik {

class UseStorageCharacterHttpClient : public TarvikHttpClient {
public:
    UseStorageCharacterHttpClient() = default;
    explicit UseStorageCharacterHttpClient(std::vector<std::int64_t> userStorageId)
        : userStorageId(std::move(userStorageId)) {}
    std::string ApiName() const override { return "UseStorageCharacter"; }

protected:
    engine::JsonDict RequestData() const override {
        return {{"UserStorageId", ClientSteps::Array(userStorageId)}};
    }
    std::vector<std::string> ReplyKeys() const override {
        return {"userCharacter",  "userItemShop",       "userBasicInfo",
                "userMission",    "userCharacterGroup", "userMissionRecordCommon",
                "userPartyNormal"};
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
