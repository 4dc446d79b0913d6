// A row of the master spell table: a party spell's kind, options and cool-down.
#pragma once

#include <cstdint>
#include <string>

#include "framework/data/EntityBase.h"

namespace Tarvik {

class MasterSpellEntity : public Vornex::EntityBase<MasterSpellEntity> {
public:
    std::int64_t Id() const override { return id; }
    bool Enable() const override { return enable; }
    std::string Name() const { return name; }
    std::string Description() const { return description; }
    std::int32_t TypeId() const { return typeId; }
    std::int32_t Option1() const { return option1; }
    std::int32_t Option2() const { return option2; }
    std::int32_t CooldownMsec() const { return cooldownMsec; }

    static const engine::FieldTable<MasterSpellEntity>& Fields() {
        static const engine::FieldTable<MasterSpellEntity> table{
            ENGINE_FIELD(MasterSpellEntity, id),           ENGINE_FIELD(MasterSpellEntity, name),
            ENGINE_FIELD(MasterSpellEntity, description),  ENGINE_FIELD(MasterSpellEntity, typeId),
            ENGINE_FIELD(MasterSpellEntity, option1),      ENGINE_FIELD(MasterSpellEntity, option2),
            ENGINE_FIELD(MasterSpellEntity, cooldownMsec), ENGINE_FIELD(MasterSpellEntity, enable),
        };
        return table;
    }

private:
    std::int64_t id = 0;
    std::string name;
    std::string description;
    std::int32_t typeId = 0;
    std::int32_t option1 = 0;
    std::int32_t option2 = 0;
    std::int32_t cooldownMsec = 0;
    bool enable = false;
};

}  // namespace Tarvik
