// The quest screen's registered actions that other screens run: the next-stage action the
// scenario's hand-back runs after an ending scenario.
#pragma once

#include <functional>

#include "engine/task/Task.h"

namespace engine {
class Runtime;
}  // namespace engine

namespace Tarvik {

class QuestViewCallbackManager {
public:
    explicit QuestViewCallbackManager(engine::Runtime&) {}
    // Set when the quest level starts, cleared when it goes; empty while no quest level has one.
    static std::function<engine::Task()>& OnClickNextStageButton();

private:
    std::function<engine::Task()> onClickNextStageButton_;
};

}  // namespace Tarvik
