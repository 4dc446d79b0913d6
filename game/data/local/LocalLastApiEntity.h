// The record of the last API call: its name, the body as sent, and whether it was settled.
#pragma once

#include <cstdint>
#include <string>

#include "framework/data/EntityBase.h"
#include "game/data/TableColumns.h"

namespace Tarvik {

#define TARVIK_LOCAL_LAST_API_COLUMNS(KEY, COL, DATE) \
    KEY(std::int64_t, id, 0)                          \
    COL(std::string, api, Api)                        \
    COL(std::string, param, Param)                    \
    COL(bool, success, Success)

class LocalLastApiEntity : public Vornex::EntityBase<LocalLastApiEntity> {
    TARVIK_ROW_COLUMNS(LocalLastApiEntity, TARVIK_LOCAL_LAST_API_COLUMNS)

public:
    std::int64_t Id() const override { return id; }
    bool Enable() const override { return true; }

    // The server's base address given joined with the API name, with the client version query.
    // Throws std::invalid_argument unless the name is ASCII letters and digits only, so a
    // tampered record never makes a URL of its own choosing.
    std::string GetRequestUrl(const std::string& baseUrl) const;
    static bool IsApiName(const std::string& name);

    // Sets both and clears the settled flag.
    LocalLastApiEntity& SetData(std::string apiName, std::string data);
    void SetSuccess() { success = true; }
};

}  // namespace Tarvik
