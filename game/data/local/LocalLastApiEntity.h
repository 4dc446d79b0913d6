// The record of the last recorded API call: its name, the body as sent, and whether it settled.
#pragma once

#include <cstdint>
#include <string>

#include "framework/data/EntityBase.h"

namespace Tarvik {

class LocalLastApiEntity : public Vornex::EntityBase<LocalLastApiEntity> {
public:
    std::int64_t Id() const override { return id; }
    bool Enable() const override { return true; }
    const std::string& Api() const { return api; }
    const std::string& Param() const { return param; }
    bool Success() const { return success; }
    // The current base address joined with the API name, with the current version query.
    std::string GetRequestUrl() const;

    void SetData(std::string apiName, std::string data) {
        api = std::move(apiName);
        param = std::move(data);
        success = false;
    }
    void SetSuccess() { success = true; }

    static const engine::FieldTable<LocalLastApiEntity>& Fields() {
        static const engine::FieldTable<LocalLastApiEntity> table{
            ENGINE_FIELD(LocalLastApiEntity, id),
            ENGINE_FIELD(LocalLastApiEntity, api),
            ENGINE_FIELD(LocalLastApiEntity, param),
            ENGINE_FIELD(LocalLastApiEntity, success),
        };
        return table;
    }

private:
    std::int64_t id = 0;
    std::string api;
    std::string param;
    bool success = false;
};

}  // namespace Tarvik
