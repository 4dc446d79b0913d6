// Steps the account clients share: text request values and the input lock; the stamina and
// level refresh after a reply is ClientSteps::RefreshStaminaAndLevel.
#pragma once

#include <optional>
#include <string>

#include "engine/json/JsonValue.h"

namespace Tarvik {

class AccountHooks {
public:
    AccountHooks() = delete;
    // A text request value; null for a client built for the replay.
    static engine::JsonValue Text(const std::optional<std::string>& value);
    // The input lock some clients show instead of the loading indicator.
    static void LockInput();
    static void UnlockInput();
};

}  // namespace Tarvik
