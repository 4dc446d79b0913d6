// A row of the master scenario table: a scenario's id and title.
#pragma once

#include <cstdint>
#include <string>

#include "framework/data/EntityBase.h"

namespace Tarvik {

class MasterScenarioEntity : public Vornex::EntityBase<MasterScenarioEntity> {
public:
    std::int64_t Id() const override { return id; }
    bool Enable() const override { return true; }
    const std::string& Name() const { return name; }

    static const engine::FieldTable<MasterScenarioEntity>& Fields() {
        static const engine::FieldTable<MasterScenarioEntity> table{
            ENGINE_FIELD(MasterScenarioEntity, id),
            ENGINE_FIELD(MasterScenarioEntity, name),
        };
        return table;
    }

private:
    std::int64_t id = 0;
    std::string name;
};

}  // namespace Tarvik
