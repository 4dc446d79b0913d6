/*
 * Gives access to the action slot held by the current runtime's service; callers get a reference,
 * so they can set, clear or run it.
 */
#include "game/shell/presenter/QuestViewCallbackManager.h"

#include "engine/runtime/Runtime.h"

namespace Tarvik {

std::function<engine::Task()>& QuestViewCallbackManager::OnClickNextStageButton() {
    return engine::Runtime::Get().Service<QuestViewCallbackManager>().onClickNextStageButton_;
}

}  // namespace Tarvik
