// Client of GetMigrationUserInfo: checks a transfer code and password; the caller reads the
// account's userId, userName, rank and customerId from the result.
#pragma once

#include <optional>
#include <string>

#include "game/api/TarvikHttpClient.h"

namespace Tarvik {

class GetMigrationUserInfoHttpClient : public TarvikHttpClient {
public:
    GetMigrationUserInfoHttpClient() = default;  // for the factory
    GetMigrationUserInfoHttpClient(std::string migrationCode, std::string password)
        : migrationCode(std::move(migrationCode)), password(std::move(password)) {}
    std::string ApiName() const override { return "GetMigrationUserInfo"; }
    // An expired code and a missing value show the migration-failed dialog; every other code
    // gets the base handling.
    void OnTarvikException(const TarvikException& error) override;

protected:
    engine::JsonDict RequestData() const override;

private:
    std::optional<std::string> migrationCode;
    std::optional<std::string> password;
};

}  // namespace Tarvik
