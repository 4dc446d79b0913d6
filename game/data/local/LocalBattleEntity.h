// The device-only row of the battle being played: its stage.
#pragma once

#include <cstdint>
#include <string>

#include "framework/data/EntityBase.h"

namespace Tarvik {

class LocalBattleEntity : public Vornex::EntityBase<LocalBattleEntity> {
public:
    std::int64_t Id() const override { return id; }
    // Fixed, as the row has no enable column of its own.
    bool Enable() const override { return true; }
    std::int64_t StageId() const { return stageId; }

    // The table is built on the first call and shared by later ones. The class has no setters, so
    // the two private members are reached from outside through the entries listed here.
    static const engine::FieldTable<LocalBattleEntity>& Fields() {
        static const engine::FieldTable<LocalBattleEntity> table{
            ENGINE_FIELD(LocalBattleEntity, id),
            ENGINE_FIELD(LocalBattleEntity, stageId),
        };
        return table;
    }

private:
    std::int64_t id = 0;
    std::int64_t stageId = 0;
};

}  // namespace Tarvik
