#include "game/data/user/UserDeviceRepository.h"

#include "framework/ext/DateTime.h"
#include "framework/time/ServerTime.h"

namespace Tarvik {

bool UserMigrateEntity::HasMigrationData() const {
    return migrateCode && !migrateCode->empty() && !password.IsEmpty();
}

bool UserMigrateEntity::ValidExpireData() const {
    // Parsed here rather than through the cache: a text that is no date must not count as
    // the last date it held.
    if (!expireDate) return false;
    auto expiry = Vornex::DateTime::TryParse(*expireDate);
    if (!expiry) return false;
    auto seconds =
        expiry->TicksSince(Vornex::ServerTime::Now()) / Vornex::DateTime::kTicksPerSecond;
    return seconds >= 0;
}

void UserMigrateRepository::LoadSync(bool isEncrypt) {
    UserRepositoryBase::LoadSync(isEncrypt);
    for (auto& row : EntityList()) row->ForgetPassword();
}

}  // namespace Tarvik
