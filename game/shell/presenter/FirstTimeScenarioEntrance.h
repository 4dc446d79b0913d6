// Opens a newly met character's first-time scene for a draw performance, without the draw
// knowing the scene's presenter: the scenario feature provides the hook at registration.
#pragma once

#include <memory>

#include "engine/task/Task.h"
#include "framework/screens/LevelData.h"
#include "game/data/master/MasterCharacterEntity.h"
#include "game/shell/presenter/IFirstTimeScenarioProcessor.h"

namespace Tarvik {

class FirstTimeScenarioEntrance {
public:
    using Open = engine::Task (*)(Vornex::LevelData& level,
                                  std::shared_ptr<MasterCharacterEntity> character,
                                  std::shared_ptr<IFirstTimeScenarioProcessor> processor);
    FirstTimeScenarioEntrance() = delete;

    // Set at registration, before any runtime starts.
    static void Provide(Open open);
    // Pushes "ScenarioFirstTime" over the top main level, the one below deactivated. With no
    // scene provided, the processor is handed back at once and nothing is pushed.
    static void PushSubLevel(std::shared_ptr<MasterCharacterEntity> character,
                             std::shared_ptr<IFirstTimeScenarioProcessor> processor);
};

}  // namespace Tarvik
