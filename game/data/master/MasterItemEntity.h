// A row of the master item table: an item's id and display name, and its icon.
#pragma once

#include <cstdint>
#include <string>

#include "framework/data/EntityBase.h"

namespace Tarvik {

class MasterItemEntity : public Vornex::EntityBase<MasterItemEntity> {
public:
    std::int64_t Id() const override { return id; }
    bool Enable() const override { return true; }
    const std::string& Name() const { return name; }
    // An ItemCategoryType value (spells and dresses are told by it).
    std::int32_t CategoryId() const { return categoryId; }
    // How many of the item a player may hold.
    std::int64_t LimitCount() const { return limitCount; }

    // The icon's sprite name, "co_icon_item_{id}" with the id in plain decimal.
    std::string LoadIconSprite() const;

    static const engine::FieldTable<MasterItemEntity>& Fields() {
        static const engine::FieldTable<MasterItemEntity> table{
            ENGINE_FIELD(MasterItemEntity, id),
            ENGINE_FIELD(MasterItemEntity, name),
            ENGINE_FIELD(MasterItemEntity, categoryId),
            ENGINE_FIELD(MasterItemEntity, limitCount),
        };
        return table;
    }

private:
    std::int64_t id = 0;
    std::string name;
    std::int32_t categoryId = 0;
    std::int64_t limitCount = 0;
};

}  // namespace Tarvik
