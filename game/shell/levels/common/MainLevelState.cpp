/*
 * Turns per-frame sampling of the state name into a stream that lets a name pass while a main
 * level is in front.
 */
#include "game/shell/levels/common/MainLevelState.h"

#include "engine/rx/Observable.h"
#include "framework/screens/LevelManager.h"

namespace Tarvik {

engine::rx::Observable<std::string> MainLevelState::Observe(engine::Component* owner) {
    return engine::rx::ObserveEveryValueChanged(
               owner, [] { return Vornex::LevelManager::CurrentStateName(); })
        .Where([](const std::string&) {
            // Looked up when a name arrives; a dropped name is not sent later.
            Vornex::LevelData* front = Vornex::LevelManager::ForefrontLevel();
            return front && !Vornex::ExLevelType::IsSub(front->GetLevelType());
        });
}

}  // namespace Tarvik
