// Client of IssueMigrationPass: registers a transfer password and takes back the transfer code
// row. Never recorded: its body carries the password.
#pragma once

#include <optional>
#include <string>

#include "game/api/TarvikHttpClient.h"

namespace Tarvik {

class IssueMigrationPassHttpClient : public TarvikHttpClient {
public:
    IssueMigrationPassHttpClient() = default;  // for the factory
    explicit IssueMigrationPassHttpClient(std::string password) : password(std::move(password)) {}
    std::string ApiName() const override { return "IssueMigrationPass"; }

protected:
    engine::JsonDict RequestData() const override;
    std::vector<std::string> ReplyKeys() const override { return {"userMigrate"}; }

private:
    std::optional<std::string> password;
};

}  // namespace Tarvik
