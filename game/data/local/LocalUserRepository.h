// The device record's table (one row), saved at once by every writer.
#pragma once

#include <optional>
#include <string>

#include "framework/data/RepositoryBase.h"
#include "framework/data/SaveLocationConstants.h"
#include "framework/ext/DateTime.h"
#include "game/data/local/LocalUserEntity.h"

namespace Tarvik {

class LocalUserRepository : public Vornex::RepositoryBase<LocalUserEntity, LocalUserRepository> {
public:
    std::optional<std::string> SaveLocation() const override {
        return Vornex::SaveLocationConstants::LocalData();
    }

    static std::string UuId();
    // The empty text without a record; null when the last reply carried null.
    static std::optional<std::string> SessionId();
    static void SaveSessionId(const std::optional<std::string>& sessionId);
    // No value without a record, for an empty text, or for a text that is no date.
    static std::optional<Vornex::DateTime> LoginTime();
    static void SaveLoginTime(const Vornex::DateTime& timeStamp);
    static bool HasMigrated();
    static void SetMigrationFlag(bool migrated);
};

}  // namespace Tarvik
