// Client of ChangeName: the player's display name.
#pragma once

#include <optional>
#include <string>
#include "game/api/TarvikHttpClient.h"

namespace Tarvik {

class ChangeNameHttpClient : public TarvikHttpClient {
public:
    ChangeNameHttpClient() = default;  // for the replay
    explicit ChangeNameHttpClient(std::string name) : name(std::move(name)) {}
    std::string ApiName() const override { return "ChangeName"; }

protected:
    engine::JsonDict RequestData() const override;
    std::vector<std::string> ReplyKeys() const override { return {"userBasicInfo"}; }
    void OnReplyApplied(const HttpResponse& reply) override;
    // Input stops instead of the loading indicator.
    void OnConnectStart() override;
    void OnConnectFinish() override;

private:
    std::optional<std::string> name;
};

}  // namespace Tarvik
