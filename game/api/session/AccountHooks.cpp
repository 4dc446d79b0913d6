/*
 * Turns optional text into JSON and switches the event system for the input lock.
 */
#include "game/api/session/AccountHooks.h"

#include "framework/screens/LevelManager.h"

namespace Tarvik {

engine::JsonValue AccountHooks::Text(const std::optional<std::string>& value) {
    return value ? engine::JsonValue(*value) : engine::JsonValue(nullptr);
}

// No count is kept here: one UnlockInput call follows any number of locks.
void AccountHooks::LockInput() {
    Vornex::LevelManager::SetActiveEventSystem(false);
}

void AccountHooks::UnlockInput() {
    Vornex::LevelManager::SetActiveEventSystem(true);
}

}  // namespace Tarvik
