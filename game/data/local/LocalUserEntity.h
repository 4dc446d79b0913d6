// The device record: the account's uuid, the session id of the last reply, the login time and
// the moved-account mark.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/data/EntityBase.h"

namespace Tarvik {

class LocalUserEntity : public Vornex::EntityBase<LocalUserEntity> {
public:
    std::int64_t Id() const override { return 0; }
    bool Enable() const override { return true; }

    static const engine::FieldTable<LocalUserEntity>& Fields() {
        static const engine::FieldTable<LocalUserEntity> table{
            ENGINE_FIELD(LocalUserEntity, uuid),
            ENGINE_FIELD(LocalUserEntity, sessionId),
            ENGINE_FIELD(LocalUserEntity, loginTime),
            ENGINE_FIELD(LocalUserEntity, hasMigrated),
        };
        return table;
    }

    std::string uuid;
    std::optional<std::string> sessionId;
    std::string loginTime;
    bool hasMigrated = false;
};

}  // namespace Tarvik
