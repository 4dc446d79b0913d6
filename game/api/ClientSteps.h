// Steps the API clients share: request lists as JSON arrays, the stamina and level refresh
// after a reply carrying the account row, and result codes a client settles without a dialog.
#pragma once

#include <vector>

#include "engine/json/JsonValue.h"
#include "game/api/ResultCodeType.h"
#include "game/api/TarvikException.h"

namespace Tarvik {

class ClientSteps {
public:
    ClientSteps() = delete;

    // The values as a JSON array of numbers ([] when empty).
    template <class T>
    static engine::JsonValue Array(const std::vector<T>& values) {
        engine::JsonList list;
        list.reserve(values.size());
        for (const T& v : values) list.emplace_back(v);
        return engine::JsonValue(std::move(list));
    }

    // The stamina clock from the saved account row, then its rank as the analytics user level.
    static void RefreshStaminaAndLevel();

    // For `code`: marks the last call settled and shows nothing (true); any other code is
    // left to the base handling (false). The failure still reaches the caller.
    static bool SettleSilently(const TarvikException& error, ResultCodeType code);
};

}  // namespace Tarvik
