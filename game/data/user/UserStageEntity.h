// A row of the player's stage progress: whether a stage is cleared.
#pragma once

#include <cstdint>

#include "framework/data/EntityBase.h"

namespace Tarvik {

class UserStageEntity final : public Vornex::EntityBase<UserStageEntity> {
public:
    std::int64_t Id() const override { return id; }
    bool Enable() const override { return enable; }
    std::int64_t UserId() const { return userId; }
    std::int64_t StageId() const { return stageId; }
    bool IsCleared() const { return isCleared; }

    static const engine::FieldTable<UserStageEntity>& Fields() {
        using E = UserStageEntity;
        static const engine::FieldTable<E> table{
            ENGINE_FIELD(E, id), ENGINE_FIELD(E, userId), ENGINE_FIELD(E, stageId),
            ENGINE_FIELD(E, isCleared), ENGINE_FIELD(E, enable)};
        return table;
    }

private:
    std::int64_t id = 0;
    std::int64_t userId = 0;
    std::int64_t stageId = 0;
    bool isCleared = false;
    bool enable = true;
};

}  // namespace Tarvik
