// The preset dialogs as steps of a task: shown, a button waited for, dismissed.
#pragma once

#include <memory>
#include <string>

#include "engine/task/Task.h"

namespace Tarvik {

class DialogWait {
public:
    DialogWait() = delete;
    // The OK dialog; ends once it is dismissed.
    static engine::Task ShowOk(std::string title, std::string message);
    // The Yes/No dialog with default labels; *yes tells what was chosen.
    static engine::Task ShowYesNo(std::string title, std::string message,
                                  std::shared_ptr<bool> yes);
};

}  // namespace Tarvik
