// Client of ExecuteMigration: binds an account to this device and brings its whole state (34
// tables); the caller stores result.uuid. Never recorded: its body carries the code and password.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/api/TarvikHttpClient.h"

namespace Tarvik {

class ExecuteMigrationHttpClient : public TarvikHttpClient {
public:
    ExecuteMigrationHttpClient() = default;  // for the factory
    ExecuteMigrationHttpClient(std::string migrationCode, std::string password, int platform)
        : migrationCode(std::move(migrationCode)),
          password(std::move(password)),
          platform(platform) {}
    std::string ApiName() const override { return "ExecuteMigration"; }
    static const std::vector<std::string>& Keys();
    // Every result code shows the migration-failed dialog; the base handling never runs, so
    // the take-over pop stays open.
    void OnTarvikException(const TarvikException& error) override;

protected:
    engine::JsonDict RequestData() const override;
    std::vector<std::string> ReplyKeys() const override { return Keys(); }
    // The caller stores result.uuid: a reply without one is unreadable, so the call has one
    // outcome (a failure, no table applied) rather than a success with nothing to store.
    void CheckResult(const HttpResponse& reply) const override;
    void OnReplyApplied(const HttpResponse& reply) override;

private:
    std::optional<std::string> migrationCode;
    std::optional<std::string> password;
    int platform = 0;
};

}  // namespace Tarvik
