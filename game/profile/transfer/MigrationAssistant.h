// The device's save data around an account take-over: wiped on request, or set aside while
// the take-over runs and then either discarded (it succeeded) or put back (it failed, or the
// client was killed before it finished).
#pragma once

#include <memory>
#include <string>

#include "engine/task/Task.h"

namespace Tarvik {

class MigrationAssistant {
public:
    MigrationAssistant() = default;
    // Waits for pending table writes and empties the tables in memory, then empties the
    // UserData and LocalData save folders (so no write lands in a wiped folder).
    engine::Task ClearLocalData();

    // Moves the UserData and LocalData folders aside and empties their tables in memory, so
    // the take-over's reply fills fresh ones; nothing is deleted. *setAside tells whether it
    // did (when a folder would not move, all is as it was).
    engine::Task SetAsideLocalData(std::shared_ptr<bool> setAside);
    // Drops whatever was written since, moves the set-aside folders back and loads their
    // tables again: the device plays on as before.
    engine::Task RestoreLocalData();
    // The take-over stands: the set-aside data goes, first by one rename, so that a kill
    // during the deletion can never bring half of it back.
    static void DiscardSetAsideData();

    // At start-up, before the tables load: a take-over cut short (the client killed while
    // the data stood aside) is undone; true when something was put back.
    static bool RestoreInterrupted();
    // Where the folders wait, under the persistent data folder.
    static std::string SetAsideFolder();
    static bool HasSetAsideData();
};

}  // namespace Tarvik
