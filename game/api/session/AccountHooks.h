// The hooks most account replies share once their tables are saved.
#pragma once

#include <optional>
#include <string>

#include "engine/json/JsonValue.h"

namespace Tarvik {

class AccountHooks {
public:
    AccountHooks() = delete;
    // The stamina clock from the saved account row, then its rank to analytics.
    static void StaminaAndLevel();
    // A text request value; null for a client built for the replay.
    static engine::JsonValue Text(const std::optional<std::string>& value);
    // The input lock some clients show instead of the loading indicator.
    static void LockInput();
    static void UnlockInput();
};

}  // namespace Tarvik
