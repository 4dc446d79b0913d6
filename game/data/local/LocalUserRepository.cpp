#include "game/data/local/LocalUserRepository.h"

namespace Tarvik {

std::string LocalUserRepository::UuId() {
    auto row = FirstOrNull();
    return row ? row->uuid : std::string();
}

std::optional<std::string> LocalUserRepository::SessionId() {
    auto row = FirstOrNull();
    return row ? row->sessionId : std::optional<std::string>(std::string());
}

void LocalUserRepository::SaveSessionId(const std::optional<std::string>& sessionId) {
    FirstOrAdd()->sessionId = sessionId;
    SaveSync(true);
}

std::optional<Vornex::DateTime> LocalUserRepository::LoginTime() {
    auto row = FirstOrNull();
    if (!row || row->loginTime.empty()) return std::nullopt;
    return Vornex::DateTime::TryParse(row->loginTime);
}

void LocalUserRepository::SaveLoginTime(const Vornex::DateTime& timeStamp) {
    FirstOrAdd()->loginTime = timeStamp.ToString();
    SaveSync(true);
}

bool LocalUserRepository::HasMigrated() {
    auto row = FirstOrNull();
    return row && row->hasMigrated;
}

void LocalUserRepository::SetMigrationFlag(bool migrated) {
    FirstOrAdd()->hasMigrated = migrated;
    SaveSync(true);
}

}  // namespace Tarvik
