// Base of the storage clients: the storage ids sent, the server's removals ("deleted" →
// userStorage) landing with the other tables, and code 23 settled without a dialog.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/api/ClientSteps.h"
#include "game/api/TarvikHttpClient.h"

namespace Tarvik {

class StorageHttpClient : public TarvikHttpClient {
public:
    StorageHttpClient() = default;
    explicit StorageHttpClient(std::vector<std::int64_t> userStorageId)
        : userStorageId(std::move(userStorageId)) {}

protected:
    engine::JsonDict RequestData() const override {
        return {{"UserStorageId", ClientSteps::Array(userStorageId)}};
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
