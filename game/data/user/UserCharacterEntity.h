// A row of the player's owned characters: level and bonus points of one owned copy.
#pragma once

#include <cstdint>

#include "framework/data/EntityBase.h"

namespace Tarvik {

class UserCharacterEntity final : public Vornex::EntityBase<UserCharacterEntity> {
public:
    std::int64_t Id() const override { return id; }
    bool Enable() const override { return enable; }
    std::int64_t UserId() const { return userId; }
    std::int32_t Level() const { return level; }
    std::int32_t AdditionalPoint() const { return additionalPoint; }

    static const engine::FieldTable<UserCharacterEntity>& Fields() {
        using E = UserCharacterEntity;
        static const engine::FieldTable<E> table{
            ENGINE_FIELD(E, id), ENGINE_FIELD(E, userId), ENGINE_FIELD(E, level),
            ENGINE_FIELD(E, additionalPoint), ENGINE_FIELD(E, enable)};
        return table;
    }

private:
    std::int64_t id = 0;
    std::int64_t userId = 0;
    std::int32_t level = 0;
    std::int32_t additionalPoint = 0;
    bool enable = true;
};

}  // namespace Tarvik
