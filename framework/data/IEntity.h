// The contract of a table row: its id, its enabled flag, and filling it from parsed JSON.
#pragma once

#include <cstdint>

#include "engine/json/JsonValue.h"

namespace Vornex {

class IEntity {
public:
    virtual ~IEntity() = default;
    virtual std::int64_t Id() const = 0;
    virtual bool Enable() const = 0;
    // Fills the row's columns from a dictionary whose keys are the column names.
    virtual void SetField(const engine::JsonDict* values) = 0;
    // Fills the row's settable public properties the same way.
    virtual void SetProperty(const engine::JsonDict* values) = 0;
};

}  // namespace Vornex
