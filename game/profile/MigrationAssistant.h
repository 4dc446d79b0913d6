// Wipes the player's save data on this device: the user and device tables, files and memory.
#pragma once

#include "engine/task/Task.h"

namespace Tarvik {

class MigrationAssistant {
public:
    MigrationAssistant() = default;
    // Waits for pending table writes and empties the tables in memory, then empties the
    // UserData and LocalData save folders (so no write lands in a wiped folder).
    engine::Task ClearLocalData();
};

}  // namespace Tarvik
