// The device's record of the battle being started: its stage (a single row, no id column).
#pragma once

#include <cstdint>
#include <memory>

#include "framework/data/EntityBase.h"

namespace Tarvik {

class MasterStageEntity;

class LocalBattleEntity final : public Vornex::EntityBase<LocalBattleEntity> {
public:
    std::int64_t Id() const override { return 0; }
    bool Enable() const override { return true; }
    std::int64_t StageId() const { return stageId; }
    std::shared_ptr<MasterStageEntity> MasterStage() const;

    static const engine::FieldTable<LocalBattleEntity>& Fields() {
        static const engine::FieldTable<LocalBattleEntity> table{
            ENGINE_FIELD(LocalBattleEntity, stageId)};
        return table;
    }

private:
    std::int64_t stageId = 0;
};

}  // namespace Tarvik
